#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/game.h"

// The building blocks that every random event is written with: random ranges, drawing
// another club, own strength by series, questions, story lines, series guards and the
// lifetimes of the modifiers the events leave for the next matches.
namespace rl::events {

// ---- Random ranges ----

// CINT(RND * k) + base: base..base + k, the two end values half as likely as the others.
int draw_range(Game& g, int k, int base);
// A club slot 1..12.
int draw_slot(Game& g);
// An entry 1..15 of the manager-name list.
int draw_manager(Game& g);
// Two managers that differ by their index in the list (not by name): both are drawn again
// while they are the same entry.
struct ManagerPair {
  int first = 0;
  int second = 0;
};
ManagerPair draw_two_managers(Game& g);

// ---- Drawing another club ----

// When the drawn slot counts as the manager's own.
enum class OwnSlot {
  in_series,   // the own slot, only while the manager's club plays in that series
  any_series,  // the own slot number, whichever series the manager's club is in
};

struct ClubRule {
  int series = kLeague;
  OwnSlot own = OwnSlot::in_series;
  // Events that set a club modifier take only clubs whose modifier counter is 0 or less.
  bool free_modifier = false;
};

// Whether a slot of rule.series may be taken.
bool club_suitable(const Game& g, const ClubRule& rule, int slot);
// Runs draws (every draw of the event, from its start; it returns the club slot) again
// and again while the slot is unsuitable, and gives the slot. When no club of the series
// can qualify, nothing is drawn and the result is empty: the event then does nothing.
std::optional<int> draw_club(Game& g, const ClubRule& rule, const std::function<int()>& draws);
// The common case: a slot alone, drawn with draw_slot.
std::optional<int> draw_club(Game& g, const ClubRule& rule);

// ---- Own team and series ----

bool own_in_league(const Game& g);
bool own_in_division(const Game& g);
// An amount that differs by the manager's series.
float by_series(const Game& g, float league, float division);

// ---- Names ----

// A club's name in a series (as stored: padded to its width).
const std::string& club_name(const Game& g, int series, int slot);
// Entry m (1..15) of the manager-name list.
const std::string& manager(const Game& g, int m);

// ---- Printing ----

// One item of a printed line: a text, or a value in the game's number format.
struct Piece {
  Piece(std::string_view text) : text(text) {}
  Piece(const char* text) : text(text) {}
  Piece(const std::string& text) : text(text) {}
  static Piece number(float value) {
    Piece p{std::string_view{}};
    p.value = value;
    return p;
  }
  std::string_view text;
  std::optional<float> value;
};
inline Piece num(float value) {
  return Piece::number(value);
}

// One printed line made of several items: names, their case endings, numbers.
void say(Game& g, std::initializer_list<Piece> pieces);
// One printed line from a message (translated already) with "%1$s", "%2$s"... for its
// pieces: names and numbers, printed as say prints them.
void say_message(Game& g, std::string_view message, std::initializer_list<Piece> args);
// Every line of a story, one printed line each (a trailing blank stays part of its line),
// in the current language: the lines are texts marked with N_.
void say_lines(Game& g, std::span<const std::string_view> lines);
void say_lines(Game& g, std::initializer_list<std::string_view> lines);

// ---- Questions ----

// The manager's answer: a line with an empty prompt (the input shows the question mark),
// compared exactly by the event ("k" yes, "e" no).
std::string ask(Game& g);
// A numeric answer read the same way; an empty line is 0.
float ask_number(Game& g);

// ---- Modifiers ----

// The one-day penalty comes off the own performance in the next match only.
void set_day_penalty(Game& g, float value);
// A lasting penalty (a negative value is a boost) for the next own match days.
bool lasting_penalty_running(const Game& g);
void set_lasting_penalty(Game& g, float value, float days);
// A bonus for the own team's opponents in the next own match days.
bool opponent_bonus_running(const Game& g);
void set_opponent_bonus(Game& g, float value, float days);
// A club's modifier for the next match days of its series.
bool club_modifier_running(const Game& g, int series, int slot);
void set_club_modifier(Game& g, int series, int slot, float value, float days);

}  // namespace rl::events
