#include "platform/plain_front_end.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/errors.h"
#include "platform/short_copy.h"
#include "platform/text.h"

namespace rl {

namespace {
constexpr size_t kBufferLimit = 1 << 16;
// A row of the transcript at most: a row's text (or the blanks of a prompt and what stands
// right of it) and its line end.
constexpr size_t kRowRoom = Screen::kCols + Screen::kRowTextBytes + 1;
}  // namespace

PlainFrontEnd::PlainFrontEnd(std::FILE* in, std::FILE* out) : in_(in), out_(out) {
  const char* codeset = ::nl_langinfo(CODESET);
  single_byte_ =
      std::strcmp(codeset, "ISO-8859-1") == 0 || std::strcmp(codeset, "ISO-8859-15") == 0;
  for (int c = 0; c < 256 && single_byte_; ++c) {
    const int b = c < 0x80 ? c : ::wctob(static_cast<wint_t>(c));
    single_bytes_[static_cast<size_t>(c)] = b == EOF ? '?' : static_cast<char>(b);
  }
}

void PlainFrontEnd::to_single_bytes() {
  size_t out = 0;
  for (size_t i = 0; i < used_;) {
    const auto b = static_cast<unsigned char>(buffer_[i]);
    if (b < 0x80) {
      buffer_[out++] = static_cast<char>(b);
      ++i;
      continue;
    }
    // A whole character of UTF-8 (the buffer holds whole ones): its code point's byte.
    const size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t code = n == 1 ? U'?' : static_cast<char32_t>(b & (0x7F >> n));
    for (size_t k = 1; k < n && i + k < used_; ++k) {
      code = code << 6 | (static_cast<unsigned char>(buffer_[i + k]) & 0x3F);
    }
    buffer_[out++] = code < 0x100 ? single_bytes_[code] : '?';
    i += n;
  }
  used_ = out;
}

void PlainFrontEnd::put(std::string_view text) {
  if (buffer_.size() < used_ + text.size()) {
    buffer_.resize(std::max(kBufferLimit + kRowRoom, used_ + text.size()));
  }
  // Most texts put here are short: a prompt, an answer, a line end.
  copy_run(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
  flush_if_full();
}

void PlainFrontEnd::reserve_row() {
  if (buffer_.size() < used_ + kRowRoom) {
    buffer_.resize(used_ + kBufferLimit + kRowRoom);
  }
}

void PlainFrontEnd::flush_if_full() {
  if (used_ >= kBufferLimit) {
    flush();
  }
}

void PlainFrontEnd::flush() {
  if (!error_.empty()) {
    used_ = 0;
    return;
  }
  if (used_ != 0) {
    if (single_byte_) {
      to_single_bytes();
    }
    std::fwrite(buffer_.data(), 1, used_, out_);
    used_ = 0;
  }
  if (std::fflush(out_) != 0 || std::ferror(out_) != 0) {
    error_ = std::string("write error: ") + std::strerror(errno != 0 ? errno : EIO);
    // The transcript is lost: the game stops here, as a program writing to a full disk does.
    throw OutputFailed{error_};
  }
}

namespace {
// Input the C library has read ahead and not handed out yet.
bool input_read_ahead(std::FILE* in) {
#ifdef __GLIBC__
  return in->_IO_read_ptr < in->_IO_read_end;
#else
  (void)in;
  return false;
#endif
}
}  // namespace

void PlainFrontEnd::flush_before_wait() {
  // Answers that are there already (a file, a pipe filled ahead, read ahead into the input's
  // buffer) need no flush first, nor does the end of a pipe; a regular file never makes the
  // game wait, so it needs no look at all.
  if (input_ == Input::unknown) {
    struct stat st {};
    input_ = fstat(fileno(in_), &st) == 0 && S_ISREG(st.st_mode) ? Input::file : Input::other;
  }
  if (input_ == Input::file || input_read_ahead(in_)) {
    return;
  }
  struct pollfd p {
    fileno(in_), POLLIN, 0
  };
  if (::poll(&p, 1, 0) <= 0 || (p.revents & (POLLIN | POLLHUP)) == 0) {
    flush();
    before_wait();
  }
}

void PlainFrontEnd::write_printed(Screen& screen, int open_row) {
  unprinted_blank_ = false;  // rows written here are settled, not blank
  const std::uint32_t printed = screen.printed_rows();
  if (printed == 0) {
    // Nothing new to write, and the prompt row holds nothing printed.
    written_since_clear_ = written_since_clear_ || open_row > 0;
    return;
  }
  // Rows printed blank at the bottom (spaces over a cleared area) are not worth empty
  // lines: the last row written is the prompt's or the lowest printed one below it that is
  // not blank.
  int last = open_row;
  for (std::uint32_t below = printed & ~((std::uint32_t{1} << open_row) - 1); below != 0;) {
    const int r = 32 - std::countl_zero(below);
    if (!screen.row_blank(r)) {
      last = r;
      break;
    }
    below &= ~(std::uint32_t{1} << (r - 1));
  }
  // Top to bottom; the prompt row in its place.
  const std::uint32_t rows = printed & ((std::uint32_t{1} << last) - 1);
  const std::uint32_t above = open_row > 0 ? (std::uint32_t{1} << (open_row - 1)) - 1 : ~0u;
  put_rows(screen, rows & above);
  char prompt[Screen::kRowTextBytes];
  size_t prompt_size = 0;
  if (open_row > 0) {
    // What stands right of the cursor on the prompt row (a panel beside the menu) gets a
    // line of its own here; the prompt itself ends the transcript's last line.
    if (screen.row_printed(open_row)) {
      prompt_size = screen.write_row_prefix(open_row, screen.col(), prompt);
    }
    if (screen.printed_from(open_row, screen.col())) {
      // The row's text is its cells one after another, so it starts with the prompt's
      // bytes; it is longer only where a cell right of the cursor holds text (it ends on
      // one that is no blank). The prompt's cells, one character each, become blanks.
      char row[Screen::kRowTextBytes];
      const size_t size = screen.write_row_text(open_row, row);
      if (size > prompt_size) {
        reserve_row();
        const auto cells = static_cast<size_t>(screen.col() - 1);
        std::memset(buffer_.data() + used_, ' ', cells);
        used_ += cells;
        std::memcpy(buffer_.data() + used_, row + prompt_size, size - prompt_size);
        used_ += size - prompt_size;
        buffer_[used_++] = '\n';
      }
    }
    put_rows(screen, rows & ~above & ~(std::uint32_t{1} << (open_row - 1)));
  }
  screen.settle_all();
  if (last > 0) {
    written_since_clear_ = true;
  }
  put(std::string_view(prompt, prompt_size));
}

void PlainFrontEnd::put_rows(const Screen& screen, std::uint32_t rows) {
  // Room for all of them at once (for every row of the screen, which needs no count).
  constexpr size_t room = Screen::kRows * kRowRoom;
  if (buffer_.size() < used_ + room) {
    buffer_.resize(used_ + kBufferLimit + room);
  }
  for (; rows != 0; rows &= rows - 1) {
    used_ += screen.write_row_text(std::countr_zero(rows) + 1, buffer_.data() + used_);
    buffer_[used_++] = '\n';
  }
}

void PlainFrontEnd::frame(const Screen& screen) {
  Screen& shown = const_cast<Screen&>(screen);
  if (!shown.any_printed()) {
    return;  // nothing drawn since the last frame: nothing to write either way
  }
  // The frame's text in a buffer kept from frame to frame (an animation has a thousand):
  // a blank row is an empty line without asking for its text.
  // After a clear, a row not printed on since is blank without a look at it.
  constexpr std::uint32_t kAllRows = (std::uint32_t{1} << Screen::kRows) - 1;
  const std::uint32_t looked_at = unprinted_blank_ ? shown.printed_rows() : kAllRows;
  unprinted_blank_ = false;  // the frame's rows are settled below, whatever they hold
  std::string& text = frame_text_;
  text.clear();
  // Each row is its text (none when blank) and a line end; ended: the rows whose line end
  // is in the text.
  size_t ended = 0;
  for (std::uint32_t rows = looked_at; rows != 0; rows &= rows - 1) {
    const int row = std::countr_zero(rows) + 1;
    if (!shown.row_blank(row)) {
      text.append(static_cast<size_t>(row - 1) - ended, '\n');
      ended = static_cast<size_t>(row - 1);
      shown.append_row_text(text, row);
    }
  }
  text.append(Screen::kRows - ended, '\n');
  if (text == last_frame_) {
    // Written already: the frame's rows count as written, and its clear leaves no marker.
    shown.settle_all();
    return;
  }
  // Written now, as the next clear would write it.
  write_printed(shown, 0);
  last_frame_.swap(text);
}

void PlainFrontEnd::row_lost(Screen& screen, int row) {
  unprinted_blank_ = false;
  last_frame_.clear();
  put_rows(screen, std::uint32_t{1} << (row - 1));
  flush_if_full();
  written_since_clear_ = true;
  screen.settle_row(row);
}

void PlainFrontEnd::cleared(Screen& screen) {
  if (screen.any_printed()) {
    last_frame_.clear();  // something other than a frame was drawn since
  }
  write_printed(screen, 0);
  // One marker for a clear, none for a clear of a screen that showed nothing new.
  if (written_since_clear_) {
    constexpr char kClearLine[] = {kClearMarker, '\n'};
    put(std::string_view(kClearLine, sizeof kClearLine));
    written_since_clear_ = false;
  }
  // The screen blanks every row once this returns.
  unprinted_blank_ = true;
}

void PlainFrontEnd::finish(const Screen& screen) {
  if (!error_.empty()) {
    return;
  }
  try {
    write_printed(const_cast<Screen&>(screen), 0);
    flush();
  } catch (const OutputFailed&) {
    // error_ tells the caller
  }
}

std::optional<std::string> PlainFrontEnd::read_line(Screen& screen, int max_chars) {
  last_frame_.clear();
  write_printed(screen, screen.row());
  flush_before_wait();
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
      if (single_byte_ && c >= 0x80) {
        // A byte of the locale's Latin-1 is the game's letter in UTF-8.
        const wint_t wide = ::btowc(c);
        append_utf8(line, wide == WEOF ? U'?' : static_cast<char32_t>(wide));
      } else {
        line += static_cast<char>(c);
      }
    } else {
      overflow = true;
    }
  }
  if (!got_any) {
    put("\n");
    return std::nullopt;
  }
  const std::string accepted = echo_answer(screen, line, max_chars, &last_answer_cut_);
  last_answer_cut_ = last_answer_cut_ || overflow;
  // The answer and its line end, in one go.
  if (buffer_.size() < used_ + accepted.size() + 1) {
    buffer_.resize(used_ + accepted.size() + 1 + kBufferLimit);
  }
  copy_run(buffer_.data() + used_, accepted.data(), accepted.size());
  used_ += accepted.size();
  buffer_[used_++] = '\n';
  flush_if_full();
  screen.settle_row(screen.row());
  return accepted;
}

}  // namespace rl
