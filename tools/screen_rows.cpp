// How often the game asks or waits with text on both the first and the last of its 25 rows:
// whole seeded games on the in-memory front end, on RETURNs (and with the standings after
// every match day when `tables` is given), counted at every question and key wait. Shows
// what an 80 x 24 window must give up, if anything, to show the game's screen.
// Usage: screen_rows FIRST-SEED LAST-SEED [tables]
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/random.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace {

struct Counts {
  long waits = 0;
  long last_row = 0;                     // text on row 25
  long both = 0;                         // text on rows 1 and 25
  long both_cursor_25 = 0;               // ... with the cursor on row 25
  long fresh_first = 0;                  // ... and row 1 printed since the wait before
  std::map<std::string, long> examples;  // row 1 of such screens
};

class Counter : public rl::FrontEnd {
 public:
  explicit Counter(Counts& c, bool tables) : c_(c), tables_(tables) {}
  std::optional<std::string> read_line(rl::Screen& screen, int max_chars) override {
    if (++answers_ > 2000000) {
      return std::nullopt;
    }
    count(screen);
    const bool tables_question =
        tables_ && screen.row() > 2 &&
        screen.row_text(screen.row() - 2) ==
            "Haluatko sarjataulukon nähtäväksi automaattisesti joka pelin jälkeen?";
    const std::string answer =
        tables_question ? std::string("1") : rl::test::cautious_answer(screen).value_or("");
    return rl::echo_answer(screen, answer, max_chars);
  }
  bool wait_key(rl::Screen& screen) override {
    count(screen);
    return true;
  }

 private:
  void count(rl::Screen& screen) {
    ++c_.waits;
    // Row 1 is new since the wait before unless the same text stood there then, or on the
    // row it has scrolled up from.
    const std::uint64_t moved = screen.scroll_count() - scrolls_;
    const bool fresh = moved >= 25 || before_[moved] != screen.row_text(1);
    for (int r = 1; r <= 25; ++r) {
      before_[static_cast<size_t>(r - 1)] = screen.row_text(r);
    }
    scrolls_ = screen.scroll_count();
    if (screen.row_blank(25)) {
      return;
    }
    ++c_.last_row;
    if (screen.row_blank(1)) {
      return;
    }
    ++c_.both;
    if (screen.row() == 25) {
      ++c_.both_cursor_25;
      if (fresh) {
        ++c_.fresh_first;
      }
    }
    ++c_.examples[screen.row_text(1).substr(0, 40) + " | " + screen.row_text(25).substr(0, 30)];
  }
  Counts& c_;
  bool tables_;
  std::array<std::string, 25> before_;
  std::uint64_t scrolls_ = 0;

  long answers_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: screen_rows FIRST-SEED LAST-SEED [tables]\n", stderr);
    return 2;
  }
  const long first = std::strtol(argv[1], nullptr, 10);
  const long last = std::strtol(argv[2], nullptr, 10);
  const bool tables = argc > 3 && std::string(argv[3]) == "tables";
  Counts c;
  for (long seed = first; seed <= last; ++seed) {
    rl::FileLocator files;
    rl::SystemClock clock;
    rl::ClassicRandom random(clock, static_cast<std::uint32_t>(seed));
    Counter player(c, tables);
    rl::Console console(player);
    rl::Game game(console, random, files);
    try {
      rl::start_game(game);
    } catch (const rl::ProgramExit&) {
    } catch (const rl::InputClosed&) {
    }
  }
  std::printf(
      "seeds %ld..%ld%s: %ld waits; text on row 25 at %ld; on rows 1 and 25 at %ld "
      "(%ld with the cursor on row 25, %ld of them with row 1 printed since the wait "
      "before)\n",
      first, last, tables ? " with the standings" : "", c.waits, c.last_row, c.both,
      c.both_cursor_25, c.fresh_first);
  for (const auto& [text, n] : c.examples) {
    std::printf("%8ld  %s\n", n, text.c_str());
  }
  return 0;
}
