#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/front_end.h"
#include "platform/i18n.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace rl {

struct Picture;

// A message with one number in it, "%1$s" (a literal marked with N_), taken apart once into
// the fixed texts before and after the number: in Finnish it is printed from them, as
// print_number_between prints, without looking at its text again.
class NumberMessage {
 public:
  constexpr explicit NumberMessage(std::string_view message)
      : message_(message),
        before_(message.substr(0, message.find("%1$s"))),
        after_(message.find("%1$s") == std::string_view::npos
                   ? std::string_view()
                   : message.substr(message.find("%1$s") + 4)) {}

  constexpr std::string_view message() const { return message_; }
  constexpr const NarrowText& before() const { return before_; }
  constexpr const NarrowText& after() const { return after_; }

 private:
  std::string_view message_;
  NarrowText before_;
  NarrowText after_;
};

// An argument of a printed message: a text (a name) or a number in the game's printed form.
struct PrintArg {
  PrintArg(std::string_view text) : text(text) {}
  PrintArg(const char* text) : text(text) {}
  PrintArg(const std::string& text) : text(text) {}
  static PrintArg number(float value) {
    PrintArg arg{std::string_view{}};
    arg.is_number = true;
    arg.value = value;
    return arg;
  }
  std::string_view text;
  bool is_number = false;
  float value = 0;
};
inline PrintArg num(float value) {
  return PrintArg::number(value);
}

// What the game draws with and asks through: the classic console operations on the
// virtual screen, with answers read through a front end.
class Console {
 public:
  static constexpr int kMaxAnswer = 60;

  explicit Console(FrontEnd& front_end) : front_end_(front_end) { front_end_.attach(screen_); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  FrontEnd& front_end() { return front_end_; }

  void cls() { screen_.clear(); }
  void color(int c) { screen_.set_color(c); }
  void locate(int row, int col) { screen_.locate(row, col); }
  // One item, the line left open.
  void print(std::string_view text) { screen_.print(text); }
  // Items one after another, as print prints each.
  void print_items(std::initializer_list<std::string_view> items) {
    screen_.print_items({items.begin(), items.size()});
  }
  // A fixed text of the game (a literal marked with N_), in the current language.
  void print(const NarrowText& text) {
    if (in_english()) {
      screen_.print(tr(text.utf8()));
    } else {
      screen_.print(text);
    }
  }
  // A message ("%1$s" ... for its arguments, see message_parts): its text runs and its
  // arguments printed as items one after another in the message's order, a number as
  // print_number prints it. message is translated already.
  void print_message(std::string_view message, std::initializer_list<PrintArg> args);
  void print_message_line(std::string_view message, std::initializer_list<PrintArg> args) {
    print_message(message, args);
    screen_.newline();
  }
  // The message with its number, translated.
  void print_number_message(const NumberMessage& message, float value);
  // One item, then the end of the line.
  void print_line(std::string_view text = {}) {
    if (!text.empty()) {  // an empty item prints nothing
      screen_.print(text);
    }
    screen_.newline();
  }
  void print_line(const NarrowText& text) {
    print(text);
    screen_.newline();
  }
  void newline() { screen_.newline(); }
  void next_zone() { screen_.next_zone(); }
  // A number in the game's printed form (sign or blank, digits, blank).
  void print_number(float value);
  // Two numbers with a text between them (a score "3 - 2"), as print_number, print and
  // print_number one after another show them.
  void print_number_pair(float first, std::string_view between, float second);
  // next_zone, then print_number_pair / print_number.
  void print_number_pair_in_next_zone(float first, std::string_view between, float second);
  void print_number_in_next_zone(float value);
  // Numbers one after another, as print_number shows each.
  void print_numbers(std::initializer_list<float> values);
  // A number between two fixed texts ("JA KIERROKSEN ", the day, " OTTELUT ..."), as print,
  // print_number and print one after another show them; after may be empty.
  void print_number_between(const NarrowText& before,
                            float value,
                            const NarrowText& after = kNoText);

  // A text answer: prompt, "? " unless question_mark is false, the line as typed with
  // leading and trailing blanks removed.
  std::string input_text(std::string_view prompt, bool question_mark = true);
  // A numeric answer: empty is 0; anything that is no number, or a line too long to take
  // whole, gets "Redo from start" and the question again.
  float input_number(std::string_view prompt, bool question_mark = true);
  // A wait for RETURN: "? " and a line that is thrown away.
  void wait_return() { (void)input_text(""); }
  // Any key, no echo (the picture screens).
  void wait_key();
  // One frame of an animation has been drawn.
  void frame() { front_end_.frame(screen_); }
  // Graphics mode with the picture, and back to the text screen.
  void show_picture(const Picture& picture) { front_end_.show_picture(picture); }
  void text_mode() { front_end_.text_mode(screen_); }

 private:
  std::string read_raw(std::string_view prompt, bool question_mark);
  // Prints the parts of an item put together as one item, when it fits the rest of the
  // cursor's row: a character takes a byte at least, so nothing wraps, and that is what
  // the parts printed one by one show. false (and nothing printed) when it does not fit.
  // ascii: the text is printable ASCII (a number's printed form is), and is not looked at.
  bool print_fitting(std::string_view text, bool ascii);
  // A pair's text put together at text (room for kPairChars): its size, and whether it is
  // printable ASCII; 0 for a text between longer than kPairBetween, which goes in parts.
  static constexpr size_t kPairBetween = 8;
  static constexpr size_t kPairChars = 2 * kNumberChars + kPairBetween;
  static size_t pair_text(float first,
                          std::string_view between,
                          float second,
                          char* text,
                          bool& ascii);

  FrontEnd& front_end_;
  Screen screen_;
};

}  // namespace rl
