#include "events/daily_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "events/event_table.h"
#include "support/test_game.h"

namespace rl {
namespace {

std::vector<int> drawn;  // what the recording rows saw, in order

// A row for every number 1..321 that records its own number.
template <int N>
void record(Game&) {
  drawn.push_back(N);
}
template <int... I>
std::vector<EventRow> recording_rows(std::integer_sequence<int, I...>) {
  return {EventRow{{I + 1}, record<I + 1>}...};
}

void story_a(Game& g) {
  g.con.print_line("tarina A");
}
void story_b(Game& g) {
  g.con.print_line("tarina B");
}

TEST(DailyEvent, CalmWeekEndsEveryDay) {
  // Draws 3, 161 and 321: numbers of no group.
  for (const float r : {2.0f / 320, 0.5f, 0.9999f}) {
    test::TestGame t;
    t.con.color(6);
    t.con.print_line("Voitto tuli!!");
    t.rng.push(r);
    t.fe.answer("");
    daily_event(t.g);
    EXPECT_EQ(t.rng.draws(), 1);
    EXPECT_EQ(t.row(1), "Voitto tuli!!");  // no clear: the day's output stays above
    EXPECT_EQ(t.row(2), "Viikko jatkuu rauhallisesti...");
    EXPECT_EQ(t.color_at(2, 1), 8);
    EXPECT_EQ(t.row(3), "?");
    EXPECT_EQ(t.fe.inputs(), 1);
  }
}

TEST(DailyEvent, DrawRangeOneTo321) {
  struct Case {
    float r;
    int n;
  };
  // CINT(RND * 320) + 1, halves to even.
  const Case cases[] = {{0.0f, 1},   {0.5f / 320, 1},     {1.5f / 320, 3},
                        {0.5f, 161}, {217.0f / 320, 218}, {0.9999f, 321}};
  const std::vector<EventRow> rows = recording_rows(std::make_integer_sequence<int, 321>{});
  const EventIndex index(rows);
  for (const Case& c : cases) {
    test::TestGame t;
    drawn.clear();
    t.rng.push(c.r);
    t.fe.answer("");
    run_daily_event(t.g, index);
    EXPECT_EQ(drawn, std::vector<int>{c.n}) << "RND " << c.r;
  }
}

TEST(DailyEvent, RowsRunInTableOrderInYellowAndANumberMayRunTwo) {
  // A number twice in one row runs the row once.
  const EventRow rows[] = {{{5, 218, 5}, story_a}, {{17}, story_b}, {{218, 300}, story_b}};
  const EventIndex index(rows);
  struct Case {
    float r;
    std::vector<const char*> lines;
  };
  const Case cases[] = {{217.0f / 320, {"tarina A", "tarina B"}},
                        {16.0f / 320, {"tarina B"}},
                        {4.0f / 320, {"tarina A"}},
                        {100.0f / 320, {}}};
  for (const Case& c : cases) {
    test::TestGame t;
    t.rng.push(c.r);
    t.fe.answer("");
    run_daily_event(t.g, index);
    int row = 1;
    for (const char* line : c.lines) {
      EXPECT_EQ(t.row(row), line);
      EXPECT_EQ(t.color_at(row, 1), 14);
      ++row;
    }
    EXPECT_EQ(t.row(row), "Viikko jatkuu rauhallisesti...");
    EXPECT_EQ(t.color_at(row, 1), 8);
  }
}

// The catalogue's index gives, for every number a draw can give and beyond it, the rows that
// hold the number, in table order: the rows a look through the whole table finds.
TEST(DailyEvent, TheCataloguesIndexHoldsTheRowsOfEveryNumberInTableOrder) {
  const std::span<const EventRow> rows = event_catalogue();
  const EventIndex& index = event_catalogue_index();
  for (int n = -1; n <= 400; ++n) {
    std::vector<const EventRow*> expected;
    for (const EventRow& row : rows) {
      if (std::find(row.numbers.begin(), row.numbers.end(), n) != row.numbers.end()) {
        expected.push_back(&row);
      }
    }
    const auto found = index.rows_for(n);
    EXPECT_EQ(std::vector<const EventRow*>(found.begin(), found.end()), expected) << n;
  }
  EXPECT_EQ(index.rows_for(218).size(), 2u);
}

}  // namespace
}  // namespace rl
