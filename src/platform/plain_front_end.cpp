#include "platform/plain_front_end.h"

#include <algorithm>
#include <cerrno>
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
  // Only as many bytes as max_chars characters can take in UTF-8 are kept; the rest of the
  // line is read and thrown away, and the answer counts as cut. Control bytes are dropped
  // from the answer anyway and count for nothing.
  const size_t keep = 4 * static_cast<size_t>(std::max(max_chars, 0)) + 4;
  std::string line;
  bool got_any = false;
  bool overflow = false;
  for (;;) {
    const int c = getc_unlocked(in_);  // one thread reads it
    if (c == EOF) {
      // A signal (a resize) interrupting the read is no end of input.
      if (std::ferror(in_) && errno == EINTR) {
        std::clearerr(in_);
        continue;
      }
      break;
    }
    got_any = true;
    if (c == '\n') {
      break;
    }
    if (c < 0x20 || c == 0x7F) {
      continue;
    }
    if (line.size() < keep) {
      line += static_cast<char>(c);
    } else {
      overflow = true;
    }
  }
  if (!got_any) {
    std::fputc('\n', out_);
    std::fflush(out_);
    return std::nullopt;
  }
  const std::string accepted = echo_answer(screen, line, max_chars, &last_answer_cut_);
  last_answer_cut_ = last_answer_cut_ || overflow;
  std::fputs(accepted.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
  shown_ = screen;
  shown_scrolls_ = screen.scroll_count();
  return accepted;
}

}  // namespace rl
