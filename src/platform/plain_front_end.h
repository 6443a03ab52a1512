#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/front_end.h"

namespace rl {

// For pipes: no escape codes at all. The transcript is the stream of what the game prints:
// every printed row once, when its text is final (before input, before a clear, before it
// scrolls off or is printed over), rows waiting together top to bottom; an answer follows
// its prompt on the same line, as a terminal echoes it; a clear is a line holding only a
// form feed. Pictures are skipped and a key wait takes no input. An animation's frame that
// shows what the frame before it showed (only its colours change) is not written again.
class PlainFrontEnd : public FrontEnd, private Screen::Observer {
 public:
  // The line a clear screen leaves in the transcript (then a line end).
  static constexpr char kClearMarker = '\f';

  // The transcript is in UTF-8, or in the locale's Latin-1 (ISO-8859-1 or -15) where that
  // is the locale's character set: answers are read in the same.
  PlainFrontEnd(std::FILE* in, std::FILE* out);

  void attach(Screen& screen) override { screen.set_observer(this); }
  std::optional<std::string> read_line(Screen& screen, int max_chars) override;
  bool wait_key(Screen&) override { return true; }
  void frame(const Screen& screen) override;
  bool is_plain() const override { return true; }
  void finish(const Screen& screen) override;
  std::string output_error() const override { return error_; }

 private:
  void row_lost(Screen& screen, int row) override;
  void cleared(Screen& screen) override;
  // Writes the printed rows that wait, top to bottom. open_row (0: none) is the prompt's
  // row: text right of the cursor gets a line of its own, the prompt ends the output.
  void write_printed(Screen& screen, int open_row);
  void put(std::string_view text);
  // Room in the buffer for one more row of the transcript.
  void reserve_row();
  // Writes each screen row of the mask (bit row - 1), top to bottom, and its line end.
  void put_rows(const Screen& screen, std::uint32_t rows);
  // Sends what is buffered when it is large enough.
  void flush_if_full();
  // Sends what is buffered when the game is about to wait for input that is not there yet.
  void flush_before_wait();
  void flush();
  // The buffer's UTF-8 in the locale's single bytes ("?" for a character it has not).
  void to_single_bytes();

  std::FILE* in_;
  std::FILE* out_;
  // Bytes that grow without being filled first: a page of them is touched only when the
  // transcript reaches it (a start writes a few hundred bytes before its first question).
  class Bytes {
   public:
    char* data() { return data_.get(); }
    size_t size() const { return size_; }
    // Larger, keeping what it holds; never smaller.
    void resize(size_t size) {
      if (size > size_) {
        std::unique_ptr<char[]> larger(new char[size]);
        if (size_ != 0) {
          std::memcpy(larger.get(), data_.get(), size_);
        }
        data_ = std::move(larger);
        size_ = size;
      }
    }
    char& operator[](size_t i) { return data_[i]; }

   private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
  };
  // The transcript not yet written, sent in large pieces: used_ bytes of buffer_.
  Bytes buffer_;
  size_t used_ = 0;
  bool written_since_clear_ = false;
  // True from a clear on while no row has been settled since: a row not printed on since
  // the clear is then blank.
  bool unprinted_blank_ = false;
  // The text of the last frame written, while nothing but frames and clears came after
  // it; empty otherwise.
  std::string last_frame_;
  std::string frame_text_;  // the frame being compared with the last one written
  enum class Input { unknown, file, other };
  Input input_ = Input::unknown;
  std::string error_;
  bool single_byte_ = false;
  std::array<char, 256> single_bytes_{};  // where single_byte_: each code point's byte
};

}  // namespace rl
