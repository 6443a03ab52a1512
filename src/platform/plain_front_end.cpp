#include "platform/plain_front_end.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace rl {

namespace {
// The cells of a row up to (not including) column end, blanks kept.
std::string row_up_to(const Screen& screen, int row, int end) {
  std::string out;
  for (int c = 1; c < end && c <= Screen::kCols; ++c) {
    append_utf8(out, screen.cell(row, c).ch);
  }
  return out;
}
}  // namespace

void PlainFrontEnd::flush(const Screen& screen, bool leave_cursor_row_open) {
  auto put_line = [this](const std::string& text) {
    std::fputs(text.c_str(), out_);
    std::fputc('\n', out_);
  };
  // Rows that scrolled off since the last input: each is written unless it went out as it
  // stands already (a row is shown at its old place k when k <= 25).
  const std::uint64_t scrolled = screen.scroll_count() - shown_scrolls_;
  for (std::uint64_t j = 0; j < scrolled; ++j) {
    const std::string* text = screen.scrolled_row(shown_scrolls_ + j);
    const std::string old = j < Screen::kRows ? shown_.row_text(static_cast<int>(j) + 1) : "";
    if (text != nullptr && *text != old) {
      put_line(*text);
    }
  }
  // Line the old copy up with the rows that are on the screen now.
  const int shift = static_cast<int>(std::min<std::uint64_t>(scrolled, Screen::kRows));
  std::string old_rows[Screen::kRows];
  for (int r = 1; r <= Screen::kRows; ++r) {
    const int from = r + shift;
    old_rows[r - 1] = from <= Screen::kRows ? shown_.row_text(from) : std::string();
  }
  const int open_row = leave_cursor_row_open ? screen.row() : 0;
  // Rows blanked at the bottom (after a clear) are not worth empty lines.
  int last = open_row;
  for (int r = 1; r <= Screen::kRows; ++r) {
    if (!screen.row_text(r).empty() && screen.row_text(r) != old_rows[r - 1]) {
      last = std::max(last, r);
    }
  }
  const std::string prompt = open_row != 0 ? row_up_to(screen, open_row, screen.col()) : "";
  for (int r = 1; r <= last; ++r) {
    const std::string now = screen.row_text(r);
    if (r == open_row) {
      // What stands right of the cursor on the prompt row (a panel beside the menu) gets a
      // line of its own here; the prompt itself ends the transcript's last line.
      if (now.size() > prompt.size() && now.compare(0, prompt.size(), prompt) == 0 &&
          now.find_first_not_of(' ', prompt.size()) != std::string::npos) {
        put_line(std::string(text_width(prompt), ' ') + now.substr(prompt.size()));
      }
    } else if (now != old_rows[r - 1]) {
      put_line(now);
    }
  }
  if (open_row != 0) {
    std::fputs(prompt.c_str(), out_);
  }
  std::fflush(out_);
  shown_ = screen;
  shown_scrolls_ = screen.scroll_count();
}

std::optional<std::string> PlainFrontEnd::read_line(Screen& screen, int max_chars) {
  flush(screen, true);
  std::string line;
  int c = 0;
  bool got_any = false;
  while ((c = std::fgetc(in_)) != EOF) {
    got_any = true;
    if (c == '\n') {
      break;
    }
    line += static_cast<char>(c);
  }
  if (!got_any) {
    std::fputc('\n', out_);
    std::fflush(out_);
    return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  const std::string accepted = echo_answer(screen, line, max_chars);
  std::fputs(accepted.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
  shown_ = screen;
  shown_scrolls_ = screen.scroll_count();
  return accepted;
}

}  // namespace rl
