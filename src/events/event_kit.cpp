/*
 * Gives the event functions their random draws, printed lines, answers and modifiers. Random
 * numbers go through draw_range, and draw_club repeats a caller's whole set of draws until
 * club_suitable accepts the slot. Effects that last several days are stored as a value with a day
 * counter, and the matching running check reads that counter so that an event can hold back while
 * one is active.
 */
#include "events/event_kit.h"

#include "platform/numbers.h"

namespace rl::events {

int draw_range(Game& g, int k, int base) {
  return to_index(cint(g.rng.rnd() * static_cast<float>(k)) + static_cast<float>(base));
}

int draw_slot(Game& g) {
  return draw_range(g, 11, 1);
}

int draw_manager(Game& g) {
  return draw_range(g, 14, 1);
}

ManagerPair draw_two_managers(Game& g) {
  ManagerPair p;
  do {
    p.first = draw_manager(g);
    p.second = draw_manager(g);
  } while (p.first == p.second);
  return p;
}

bool club_suitable(const Game& g, const ClubRule& rule, int slot) {
  const GameState& s = g.s;
  const bool own_number = slot == own_slot_index(s);
  // With the own club in league slot 5, division slot 5 may be taken under in_series but not under
  // any_series.
  const bool own = rule.own == OwnSlot::any_series
                       ? own_number
                       : own_number && to_index(s.own_series) == rule.series;
  if (own) {
    return false;
  }
  return !(rule.free_modifier && club_modifier_running(g, rule.series, slot));
}

std::optional<int> draw_club(Game& g, const ClubRule& rule, const std::function<int()>& draws) {
  // Without this check the loop below would never end when no slot qualifies. It uses no random
  // number.
  bool any = false;
  for (int slot = 1; slot <= kSlots; ++slot) {
    any = any || club_suitable(g, rule, slot);
  }
  if (!any) {
    return std::nullopt;
  }
  for (;;) {
    const int slot = draws();
    if (club_suitable(g, rule, slot)) {
      return slot;
    }
  }
}

std::optional<int> draw_club(Game& g, const ClubRule& rule) {
  return draw_club(g, rule, [&g] { return draw_slot(g); });
}

bool own_in_league(const Game& g) {
  return to_index(g.s.own_series) == kLeague;
}

bool own_in_division(const Game& g) {
  return to_index(g.s.own_series) == kDivision;
}

float by_series(const Game& g, float league, float division) {
  return own_in_league(g) ? league : division;
}

const std::string& club_name(const Game& g, int series, int slot) {
  return team_table(g.s, series).name[static_cast<size_t>(slot)];
}

const std::string& manager(const Game& g, int m) {
  return g.s.manager_names[static_cast<size_t>(m)];
}

void say(Game& g, std::initializer_list<Piece> pieces) {
  for (const Piece& p : pieces) {
    if (p.value) {
      g.con.print_number(*p.value);
    } else {
      g.con.print(p.text);
    }
  }
  g.con.newline();
}

void say_message(Game& g, std::string_view message, std::initializer_list<Piece> args) {
  for_each_message_part(message, [&](const MessagePart& part) {
    // A negative index marks plain text. Other indexes count from 0 into args, and one past the
    // given pieces prints nothing.
    if (part.index < 0) {
      g.con.print(part.text);
    } else if (static_cast<size_t>(part.index) < args.size()) {
      const Piece& p = args.begin()[part.index];
      if (p.value) {
        g.con.print_number(*p.value);
      } else {
        g.con.print(p.text);
      }
    }
  });
  g.con.newline();
}

void say_lines(Game& g, std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    g.con.print_line(tr(line));
  }
}

void say_lines(Game& g, std::initializer_list<std::string_view> lines) {
  // The span only borrows the list's elements, which live until the call is over.
  say_lines(g, std::span(lines.begin(), lines.size()));
}

std::string ask(Game& g) {
  return g.con.input_text("");
}

float ask_number(Game& g) {
  return g.con.input_number("");
}

void set_day_penalty(Game& g, float value) {
  g.s.day_penalty = value;
}

bool lasting_penalty_running(const Game& g) {
  return g.s.lasting_penalty_days > 0;
}

// Value and counter are replaced together, so a second call ends the earlier penalty instead of
// adding to it.
void set_lasting_penalty(Game& g, float value, float days) {
  g.s.lasting_penalty = value;
  g.s.lasting_penalty_days = days;
}

bool opponent_bonus_running(const Game& g) {
  return g.s.opponent_bonus_days > 0;
}

void set_opponent_bonus(Game& g, float value, float days) {
  g.s.opponent_bonus = value;
  g.s.opponent_bonus_days = days;
}

bool club_modifier_running(const Game& g, int series, int slot) {
  return team_table(g.s, series).temp_modifier_days[static_cast<size_t>(slot)] > 0;
}

void set_club_modifier(Game& g, int series, int slot, float value, float days) {
  TeamTable& t = team_table(g.s, series);
  t.temp_modifier[static_cast<size_t>(slot)] = value;
  t.temp_modifier_days[static_cast<size_t>(slot)] = days;
}

}  // namespace rl::events
