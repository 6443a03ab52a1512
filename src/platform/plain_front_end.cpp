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
  // Rows that scrolled away were written already; line the old copy up with the new rows.
  const std::uint64_t scrolled = screen.scroll_count() - shown_scrolls_;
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
  for (int r = 1; r <= last; ++r) {
    const std::string now = screen.row_text(r);
    if (r != open_row && now != old_rows[r - 1]) {
      std::fputs(now.c_str(), out_);
      std::fputc('\n', out_);
    }
  }
  if (open_row != 0) {
    // What stands on the prompt row right of the cursor (a panel beside the menu) gets a
    // line of its own, so that the prompt can end the transcript's last line.
    const std::string whole = screen.row_text(open_row);
    const std::string head = row_up_to(screen, open_row, screen.col());
    if (whole.size() > head.size() && whole.compare(0, head.size(), head) == 0 &&
        whole.find_first_not_of(' ', head.size()) != std::string::npos) {
      const std::string tail = std::string(text_width(head), ' ') + whole.substr(head.size());
      std::fputs(tail.c_str(), out_);
      std::fputc('\n', out_);
    }
    // The prompt row comes last, written up to the cursor; the answer follows on its line.
    std::fputs(row_up_to(screen, open_row, screen.col()).c_str(), out_);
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
