/*
 * Prints numbers, texts and messages on the virtual screen and reads answers through the front
 * end. Numbers are formatted into stack buffers; pairs and lists are first joined into one item,
 * and printed part by part when the joined form cannot be used. Both ways must show the same.
 * Answers pass through read_raw, which turns a closed input into InputClosed for the callers above
 * it.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstring>

#include "platform/errors.h"
#include "platform/numbers.h"

namespace rl {

void Console::print_number(float value) {
  char text[kNumberChars];
  // A number's printed form is printable ASCII.
  screen_.print_ascii(std::string_view(text, format_number_to(value, text)));
}

void Console::print_number_between(const NarrowText& before, float value, const NarrowText& after) {
  // In English the two texts are looked up by translation, so they go through print. Otherwise the
  // narrow texts are used directly, in one call with the number.
  if (in_english()) {
    print(before);
    print_number(value);
    print(after);
    return;
  }
  char text[kNumberChars];
  // A number's printed form is printable ASCII.
  screen_.print_around(before, std::string_view(text, format_number_to(value, text)), after);
}

void Console::print_number_message(const NumberMessage& message, float value) {
  if (in_english()) {
    // The English wording may put the number elsewhere, so the whole message is translated and
    // then taken apart; the number is argument 0.
    print_message(tr(message.message()), {num(value)});
    return;
  }
  char text[kNumberChars];
  screen_.print_around(message.before(), std::string_view(text, format_number_to(value, text)),
                       message.after());
}

void Console::print_message(std::string_view message, std::initializer_list<PrintArg> args) {
  for_each_message_part(message, [&](const MessagePart& part) {
    if (part.index < 0) {
      // A negative index marks a run of fixed text; others are zero-based positions in args. An
      // index past the end prints nothing.
      screen_.print(part.text);
    } else if (static_cast<size_t>(part.index) < args.size()) {
      const PrintArg& arg = args.begin()[part.index];
      if (arg.is_number) {
        print_number(arg.value);
      } else if (!arg.text.empty()) {
        screen_.print(arg.text);
      }
    }
  });
}

bool Console::print_fitting(std::string_view text, bool ascii) {
  // Columns count from 1, so at col == kCols one byte still fits. The first test keeps the
  // subtraction from going negative, which the cast would turn into a huge size.
  if (screen_.col() > Screen::kCols ||
      text.size() > static_cast<size_t>(Screen::kCols + 1 - screen_.col())) {
    return false;
  }
  if (ascii) {
    screen_.print_ascii(text);
  } else {
    screen_.print(text);
  }
  return true;
}

// Joins 3, "-" and 2 into " 3 - 2 ", without a terminator. A result of 0 tells the caller to print
// the parts, and ascii is then left as it was.
size_t Console::pair_text(float first,
                          std::string_view between,
                          float second,
                          char* text,
                          bool& ascii) {
  if (between.size() > kPairBetween) {
    return 0;
  }
  size_t size = format_number_to(first, text);
  // The text between is a few bytes ("-", " - "): copied byte by byte, and told whether it
  // is printable ASCII on the way, as the numbers' printed forms are.
  ascii = true;
  for (const char c : between) {
    // A byte of a multi-byte UTF-8 character fails this test whether char is signed or not.
    ascii = ascii && c >= 0x20 && c < 0x7F;
    text[size++] = c;
  }
  return size + format_number_to(second, text + size);
}

void Console::print_number_pair(float first, std::string_view between, float second) {
  char text[kPairChars];
  bool ascii = false;
  // print_fitting prints nothing when it returns false, so the parts below do not repeat any
  // output.
  if (const size_t size = pair_text(first, between, second, text, ascii);
      size != 0 && print_fitting(std::string_view(text, size), ascii)) {
    return;
  }
  print_number(first);
  screen_.print(between);
  print_number(second);
}

void Console::print_number_pair_in_next_zone(float first, std::string_view between, float second) {
  char text[kPairChars];
  bool ascii = false;
  if (const size_t size = pair_text(first, between, second, text, ascii);
      size != 0 && ascii && screen_.print_ascii_in_next_zone(std::string_view(text, size))) {
    return;
  }
  screen_.next_zone();
  print_number_pair(first, between, second);
}

void Console::print_number_in_next_zone(float value) {
  char text[kNumberChars];
  if (!screen_.print_ascii_in_next_zone(std::string_view(text, format_number_to(value, text)))) {
    screen_.next_zone();
    print_number(value);
  }
}

void Console::print_numbers(std::initializer_list<float> values) {
  constexpr size_t kMostValues = 8;
  char text[kMostValues * kNumberChars];
  // The buffer has room for eight printed numbers; a longer list skips the joining and is printed
  // one by one.
  if (values.size() <= kMostValues) {
    size_t size = 0;
    for (float value : values) {
      size += format_number_to(value, text + size);
    }
    if (print_fitting(std::string_view(text, size), true)) {
      return;
    }
  }
  for (float value : values) {
    print_number(value);
  }
}

std::string Console::read_raw(std::string_view prompt, bool question_mark) {
  if (!prompt.empty()) {  // an empty item prints nothing (a wait for RETURN has no prompt)
    screen_.print(prompt);
  }
  if (question_mark) {
    screen_.print_ascii("? ");
  }
  // Leaves at least eight columns for the answer: at kCols - 8 the question stays on its row, one
  // column further the answer starts on a new one.
  if (screen_.col() > Screen::kCols - 8) {
    screen_.newline();
  }
  const int room = Screen::kCols - screen_.col();  // the last column stays free for the cursor
  // The length limit is the smaller of kMaxAnswer and the room left on the row, so a long prompt
  // shortens the answer that can be typed.
  auto line = front_end_.read_line(screen_, std::min(kMaxAnswer, room));
  if (!line) {
    throw InputClosed{};
  }
  screen_.newline();
  return *line;
}

namespace {
// Only spaces and tabs at the ends go; " a b " becomes "a b", from index 1 through 3. A line of
// blanks alone gives an empty string.
std::string trim_blanks(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return {};
  }
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}
}  // namespace

std::string Console::input_text(std::string_view prompt, bool question_mark) {
  return trim_blanks(read_raw(prompt, question_mark));
}

float Console::input_number(std::string_view prompt, bool question_mark) {
  // Each round prints the prompt again. The loop ends with an accepted number, or with InputClosed
  // thrown from read_raw.
  for (;;) {
    const std::string line = read_raw(prompt, question_mark);
    // A line cut at the length limit is not the number that was given.
    if (auto value = parse_number(line); value && !front_end_.last_answer_cut()) {
      return *value;
    }
    screen_.print("Redo from start");
    screen_.newline();
  }
}

void Console::wait_key() {
  // A false result means no key can come any more, and is reported like a closed line input so
  // that waiting callers unwind the same way.
  if (!front_end_.wait_key(screen_)) {
    throw InputClosed{};
  }
}

}  // namespace rl
