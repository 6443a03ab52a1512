#include "platform/term/curses_front_end.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/term/prerendered.h"
#include "virtual_terminal.h"

namespace rl::term {
namespace {

// A front end on a pseudo-terminal: what it sends is collected from the other side, keys
// are typed into it.
class PtyFrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_ALL, "C.UTF-8");
    // The colours are the terminal's business alone here, not that of where the tests run.
    ::unsetenv("COLORTERM");
    ::unsetenv("NO_COLOR");
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
    main_thread_ = ::pthread_self();
    reader_ = std::thread([this] { drain(); });
  }

  void start(const char* term = "xterm-256color",
             PictureSetup pictures = {},
             bool own_writer = true) {
    CursesFrontEnd::Options options;
    options.in = in_;
    options.out = out_;
    options.term = term;
    options.pictures = pictures;
    options.handle_signals = false;
    options.own_writer = own_writer;
    options.prerendered = prerendered_;
    shown_ = testing::VirtualTerminal{rows_};
    fe_ = std::make_unique<CursesFrontEnd>(options);
  }

  void TearDown() override {
    fe_.reset();
    stop_ = true;
    if (reader_.joinable()) {
      reader_.join();
    }
    std::fclose(in_);
    std::fclose(out_);
    ::close(slave_);
    ::close(master_);
  }

  void drain() {
    char buf[4096];
    while (!stop_) {
      struct pollfd p {
        master_, POLLIN, 0
      };
      if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
          std::lock_guard<std::mutex> lock(mutex_);
          sent_.append(buf, static_cast<size_t>(n));
        }
      }
    }
  }

  // Everything sent since the last call, once the terminal side has gone quiet; the
  // virtual terminal shown_ is fed with it.
  std::string take_sent(int quiet_ms = 60) {
    // Quiet: nothing more for quiet_ms (the pty passes bytes on at once).
    size_t seen = static_cast<size_t>(-1);
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(quiet_ms));
      std::lock_guard<std::mutex> lock(mutex_);
      if (sent_.size() == seen) {
        break;
      }
      seen = sent_.size();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    std::string sent = std::exchange(sent_, {});
    shown_.feed(sent);
    return sent;
  }
  // Row r (0-based) from column col, n characters, as the terminal shows them.
  std::u32string shown_text(int r, int col, int n) {
    return shown_.text(r).substr(static_cast<size_t>(col), static_cast<size_t>(n));
  }

  void type(const std::string& keys) {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  void resize(int cols, int rows) {
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
    // The pty is not this process's terminal, so tell curses by hand, in the thread that
    // waits for keys as the kernel would.
    ::pthread_kill(main_thread_, SIGWINCH);
  }

  // What curses holds in the cell (0-based).
  static std::wstring curses_text(int row, int col, int n) {
    std::wstring out;
    for (int c = col; c < col + n; ++c) {
      cchar_t cc;
      mvwin_wch(stdscr, row, c, &cc);
      wchar_t wch[CCHARW_MAX + 1];
      attr_t attrs;
      short pair;
      getcchar(&cc, wch, &attrs, &pair, nullptr);
      out += wch[0];
    }
    return out;
  }
  int master_ = -1;
  int slave_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  std::thread reader_;
  pthread_t main_thread_{};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string sent_;
  std::unique_ptr<CursesFrontEnd> fe_;
  testing::VirtualTerminal shown_;
  int rows_ = 25;                                    // of the virtual terminal that start() sets up
  std::span<const PrerenderedPicture> prerendered_;  // for start()
};

Screen full_screen(int colour_shift) {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    s.set_color((r + colour_shift) % 15 + 1);
    s.locate(r, 1);
    s.print(std::string(79, static_cast<char>('A' + (r + colour_shift) % 26)));
  }
  return s;
}

TEST_F(PtyFrontEnd, DrawsTheScreenAndAfterwardsOnlyWhatChanged) {
  start();
  Screen s = full_screen(0);
  s.locate(3, 1);
  s.set_color(14);
  s.print("Ääliö");
  s.locate(10, 20);
  fe_->present(s);
  const size_t full = take_sent().size();
  EXPECT_GT(full, 1975u);
  EXPECT_EQ(shown_.row(), 9);
  EXPECT_EQ(shown_.col(), 19);
  EXPECT_EQ(shown_text(2, 0, 6), U"ÄäliöD");
  // A 256-colour terminal gets the cube's entries nearest the VGA colours, on the cube's
  // black.
  EXPECT_EQ(shown_.cell(2, 0).pen.fg, "227");   // palette yellow, #FFFF55
  EXPECT_EQ(shown_.cell(0, 0).pen.fg, "34");    // row 1 is in palette 2, green #00AA00
  EXPECT_EQ(shown_.cell(2, 10).pen.fg, "124");  // row 3 is in palette 4, red #AA0000
  EXPECT_EQ(shown_.cell(2, 10).pen.bg, "16");
  EXPECT_EQ(shown_.cell(24, 79).pen.bg, "16");

  s.locate(20, 40);
  s.print("x");
  fe_->present(s);
  const std::string small = take_sent();
  EXPECT_LT(small.size(), 24u) << "one changed cell cost " << small.size() << " bytes";
  EXPECT_EQ(shown_text(19, 39, 1), U"x");
  EXPECT_EQ(shown_.row(), 19);
  EXPECT_EQ(shown_.col(), 40);

  fe_->present(s);
  EXPECT_EQ(take_sent(), "");  // nothing changed, the cursor in place: nothing sent
}

// In tmux a row's blank end goes out as an erase in black, and a gap between two texts in
// one colour as a move, with no colour sequence between.
TEST_F(PtyFrontEnd, TmuxErasesRowEndsInBlackAndGapsNeedNoColourChange) {
  start("tmux-256color");
  Screen s;
  s.set_color(14);
  s.print("abc");
  s.locate(1, 40);
  s.print("def");
  fe_->present(s);
  const std::string first = take_sent();
  const size_t abc = first.find("abc");
  const size_t def = first.find("def");
  ASSERT_NE(abc, std::string::npos);
  ASSERT_NE(def, std::string::npos);
  EXPECT_EQ(first.substr(abc, def - abc).find('m'), std::string::npos)
      << "a colour sequence in the gap: " << first.substr(abc, def - abc);

  s.clear();
  s.print("x");
  fe_->present(s);
  const std::string second = take_sent();
  EXPECT_TRUE(std::regex_search(second, std::regex("\\x1b\\[(2J|K)"))) << second;
  EXPECT_EQ(second.find("   "), std::string::npos) << "blanks written out: " << second;
  EXPECT_EQ(shown_text(0, 0, 4), U"x   ");
  EXPECT_EQ(shown_.cell(0, 40).pen.bg, "16");  // the erased cells are black
}

TEST_F(PtyFrontEnd, EightColourTerminalsGetBoldAndNoHigherColourNumbers) {
  start("xterm");
  ASSERT_EQ(fe_->caps().colors, 8);
  Screen s;
  for (int c = 0; c < 16; ++c) {
    s.set_color(c);
    s.locate(c + 1, 1);
    s.print("#");
  }
  fe_->present(s);
  const std::string sent = take_sent();
  // 8 colours: no SGR 90..97 and no 256-colour forms.
  EXPECT_FALSE(std::regex_search(sent, std::regex("\033\\[([0-9]+;)*(9[0-7]|38;5;[0-9]+)[;m]")));
  for (int c = 0; c < 16; ++c) {
    ASSERT_EQ(shown_.cell(c, 0).ch, U'#');
    EXPECT_LT(std::stoi(shown_.cell(c, 0).pen.fg), 8);
    EXPECT_EQ(shown_.cell(c, 0).pen.bg, "0");
    EXPECT_EQ(shown_.cell(c, 0).pen.bold, c >= 9) << "colour " << c;
  }
  EXPECT_EQ(shown_.cell(14, 0).pen.fg, "3");  // yellow: bold brown
  EXPECT_EQ(shown_.cell(8, 0).pen.fg, "7");   // dark grey stays visible: dim light grey
  EXPECT_TRUE(shown_.cell(8, 0).pen.dim);
  EXPECT_FALSE(shown_.cell(7, 0).pen.dim);
}

// Where curses draws, a row of ASCII and a row with other letters reach it by different
// calls; each colour of the palette must come out the same in both, on every kind of
// terminal, also when a row turns from one kind into the other.
TEST_F(PtyFrontEnd, AsciiRowsAndRowsWithOtherLettersGetTheSameCells) {
  struct Held {
    wchar_t ch;
    attr_t attrs;
    short pair;
  };
  const auto held = [](int row, int col) {
    cchar_t cc;
    mvwin_wch(stdscr, row, col, &cc);
    wchar_t wch[CCHARW_MAX + 1];
    Held h{};
    getcchar(&cc, wch, &h.attrs, &h.pair, nullptr);
    h.ch = wch[0];
    return h;
  };
  for (const char* term : {"xterm-256color", "xterm", "vt100"}) {
    SCOPED_TRACE(term);
    start(term, {}, false);
    Screen s;
    for (int row = 1; row <= 2; ++row) {
      for (int c = 0; c < 16; ++c) {
        s.set_color(c);
        s.locate(row, c + 1);
        s.print(std::string(1, static_cast<char>('a' + c)));
      }
    }
    s.set_color(7);
    s.locate(2, 17);
    s.print("ä");
    // Row 1 in ASCII, row 2 with another letter; then the other way round.
    for (int turn = 0; turn < 2; ++turn) {
      SCOPED_TRACE(turn);
      fe_->present(s);
      for (int c = 0; c < 16; ++c) {
        const Held top = held(0, c);
        const Held below = held(1, c);
        EXPECT_EQ(top.attrs, below.attrs) << "colour " << c;
        EXPECT_EQ(top.pair, below.pair) << "colour " << c;
        EXPECT_EQ(top.ch, c == 0 && turn == 1 ? L'ö' : L'a' + c);
        EXPECT_EQ(below.ch, L'a' + c);
      }
      EXPECT_EQ(curses_text(1, 15, 2), turn == 0 ? L"pä" : L"pb");
      s.locate(2, 17);
      s.print("b");
      s.set_color(0);
      s.locate(1, 1);
      s.print("ö");
    }
    fe_.reset();
  }
}

TEST_F(PtyFrontEnd, TerminalWithoutColoursGetsNoColourCodesInTextOrPicture) {
  start("vt100");
  ASSERT_EQ(fe_->caps().colors, 0);
  Screen s;
  for (int c = 0; c < 16; ++c) {
    s.set_color(c);
    s.locate(c + 1, 1);
    s.print("#");
  }
  fe_->present(s);
  Picture picture;
  for (int i = 0; i < 768; ++i) {
    picture.palette[i] = static_cast<std::uint8_t>((i * 7) % 64);
  }
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<std::uint8_t>((i % 320 + i / 320) % 256);
  }
  fe_->show_picture(picture);
  const std::string sent = take_sent();
  EXPECT_FALSE(
      std::regex_search(sent, std::regex("\033\\[([0-9]+;)*([34][0-9]|9[0-7]|10[0-7])[;m]")));
  // The picture is still drawn, in the terminal's own two colours.
  EXPECT_TRUE(std::regex_search(sent, std::regex("\xe2\x96[\x80-\x9f]")));
}

TEST_F(PtyFrontEnd, LineEditorTakesPrintableCharactersUpToTheLimit) {
  start();
  struct Case {
    std::string keys;
    int max_chars;
    std::string answer;
  };
  const Case cases[] = {
      {"abc\r", 60, "abc"},
      {"abc\n", 60, "abc"},
      {"ab\x7f"
       "c\r",
       60, "ac"},
      {"ab\bc\r", 60, "ac"},
      {"\x7f\x7fx\r", 60, "x"},  // backspace on an empty answer leaves the prompt alone
      {"äö€\r", 60, "äö€"},
      {"a\x01\tb\x1bODc\r", 60, "abc"},  // control characters and arrow keys are not text
      {"abcdef\r", 3, "abc"},
      {"abcd\x7f"
       "e\r",
       4, "abce"},
      {"\r", 60, ""},
      // Bytes that are not UTF-8 (a Latin-1 terminal) are Latin-1, and later keys still count.
      {"\xe4\xf6x\r", 60, "äöx"},
      {"\xc3x\xc3\xa4\r", 60, "Ãxä"},
      {"\xe2\x82x\r", 60, "âx"},
      {"\xe0\x80\x8ay\r", 60, "y"},  // an overlong newline is no RETURN
  };
  for (const Case& c : cases) {
    Screen s;
    s.print("KYSYMYS? ");
    type(c.keys);
    const auto got = fe_->read_line(s, c.max_chars);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.answer);
    EXPECT_EQ(s.row_text(1), c.answer.empty() ? "KYSYMYS?" : "KYSYMYS? " + c.answer);
    (void)take_sent();
    EXPECT_EQ(shown_text(0, 0, 9), U"KYSYMYS? ");
    EXPECT_EQ(shown_text(0, 9, decode_utf8(c.answer).size()), decode_utf8(c.answer));
  }
}

TEST_F(PtyFrontEnd, CharacterSplitAcrossReadsIsOneCharacter) {
  start();
  Screen s;
  s.print("NIMI? ");
  std::thread later([this] {
    type("\xc3");
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    type("\xa4\xe2\x82");
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    type("\xac\x7f\r");
  });
  const auto got = fe_->read_line(s, 60);
  later.join();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, "ä");
  EXPECT_EQ(s.row_text(1), "NIMI? ä");

  // A Latin-1 ä alone is a key of its own: the key wait does not wait for a second one.
  std::thread keys([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("\xe4");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    type("z\r");  // ends the wait, should the ä not
  });
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(fe_->wait_key(s));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000));
  keys.join();
}

TEST_F(PtyFrontEnd, KeyWaitDropsKeysTypedAheadAndEndOfInputIsReported) {
  start();
  Screen s;
  type("zzz");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    type("q");
  });
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(fe_->wait_key(s));
  later.join();
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100))
      << "a key typed before the wait ended it";
  // The terminal goes away: input ends instead of waiting for ever.
  ::close(master_);
  master_ = ::open("/dev/null", O_RDWR);
  Screen t;
  EXPECT_FALSE(fe_->read_line(t, 10).has_value());
}

TEST_F(PtyFrontEnd, TooSmallTerminalShowsAMessageAndKeepsTheAnswer) {
  start();
  Screen s;
  s.print("NIMI? ");
  fe_->present(s);
  resize(60, 20);
  type("ab");
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    resize(80, 25);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("c\r");
  });
  // The message is up while the terminal is small; answers typed meanwhile count.
  const auto got = fe_->read_line(s, 60);
  later.join();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, "abc");
  EXPECT_EQ(LINES, 25);
  EXPECT_EQ(COLS, 80);
  (void)take_sent();
  EXPECT_EQ(shown_text(0, 0, 10), U"NIMI? abc ");
  EXPECT_EQ(shown_text(12, 0, 80), std::u32string(80, U' ')) << "the message stays";

  resize(70, 25);
  type("k");
  std::thread after([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string sent = take_sent();
    EXPECT_NE(sent.find("Ikkuna on liian pieni"), std::string::npos) << sent;
    resize(80, 25);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    type("k");
  });
  EXPECT_TRUE(fe_->wait_key(s));
  after.join();
}

TEST_F(PtyFrontEnd, AnimationIsPacedAndThinnedOut) {
  start();
  const Screen a = full_screen(0);
  const Screen b = full_screen(7);
  fe_->present(b);
  (void)take_sent();
  fe_->present(a);
  const size_t one_full_change = take_sent().size();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 200; ++i) {
    fe_->frame(i % 2 == 0 ? b : a);
  }
  const auto took = std::chrono::steady_clock::now() - t0;
  const size_t sent = take_sent().size();
  // About a millisecond a frame, so that 1000 frames last about a second.
  EXPECT_GE(took, std::chrono::milliseconds(200));
  EXPECT_LT(took, std::chrono::milliseconds(1500));
  // At most one frame per 16 ms goes out.
  const double presents = static_cast<double>(sent) / static_cast<double>(one_full_change);
  EXPECT_LE(presents, std::chrono::duration<double>(took).count() / 0.016 + 2) << sent << " bytes";
  EXPECT_GE(presents, 1.0);
}

TEST_F(PtyFrontEnd, PictureRowsArePlacedAndTheTextScreenComesBackWhole) {
  start();
  Screen s;
  s.print("TEKSTI");
  fe_->present(s);
  (void)take_sent();
  Picture picture;
  picture.palette.fill(40);
  fe_->show_picture(picture);
  const std::string sent = take_sent();
  for (int r = 1; r <= 25; ++r) {
    EXPECT_NE(sent.find("\033[" + std::to_string(r) + ";1H"), std::string::npos) << "row " << r;
  }
  EXPECT_EQ(sent.find("TEKSTI"), std::string::npos);
  // The key wait keeps the picture; the text mode paints the whole screen again.
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("x");
  });
  EXPECT_TRUE(fe_->wait_key(s));
  later.join();
  EXPECT_EQ(take_sent().find("TEKSTI"), std::string::npos);
  // The text mode keeps the picture until the next update, which clears it and paints the
  // text in the same go: no empty screen shows in between.
  fe_->text_mode(s);
  EXPECT_EQ(take_sent(), "");
  fe_->present(s);
  const std::string text = take_sent();
  const size_t clear = text.find("\033[2J");
  ASSERT_NE(clear, std::string::npos);
  EXPECT_NE(text.find("TEKSTI", clear), std::string::npos);
  EXPECT_EQ(shown_text(0, 0, 7), U"TEKSTI ");
  EXPECT_EQ(shown_.cell(10, 10).pen.bg, "16");
}

// A pixel picture is deleted with the update that brings the text back, right before it.
TEST_F(PtyFrontEnd, APixelPictureGoesWithTheUpdateThatBringsTheTextBack) {
  start("xterm-256color", PictureSetup{PictureMode::kitty, SymbolColors::truecolor});
  Screen s;
  s.print("TEKSTI");
  Picture picture;
  picture.palette.fill(40);
  fe_->show_picture(picture);
  EXPECT_NE(take_sent().find("\033_Ga=T"), std::string::npos);
  fe_->text_mode(s);
  EXPECT_EQ(take_sent(), "");
  fe_->present(s);
  const std::string text = take_sent();
  const size_t deleted = text.find(kKittyDeleteAll);
  ASSERT_NE(deleted, std::string::npos);
  EXPECT_NE(text.find("TEKSTI", deleted), std::string::npos);
}

}  // namespace
}  // namespace rl::term

namespace rl::term {
namespace {

// The terminal goes away (its other side closes): the next update fails, and that ends the
// game with a message instead of drawing on into nothing.
TEST_F(PtyFrontEnd, ATerminalThatCannotBeWrittenStopsTheGame) {
  start();
  Screen s = full_screen(0);
  fe_->present(s);
  EXPECT_EQ(fe_->output_error(), "");
  stop_ = true;
  reader_.join();
  ::close(master_);
  master_ = -1;
  s = full_screen(3);
  EXPECT_THROW(fe_->present(s), OutputFailed);
  EXPECT_EQ(fe_->output_error(), "write error: Input/output error");
  fe_->finish(s);  // quiet now
}

// The own writer draws only where it is sure to give what curses gives: an ANSI terminal
// (8 colours and more, or none by choice) and UTF-8; elsewhere curses draws every update.
TEST_F(PtyFrontEnd, OwnWriterOnlyOnAnsiTerminalsInUtf8) {
  struct Case {
    const char* term;
    const char* locale;
    long writer_updates;
  };
  const Case cases[] = {
      {"xterm-256color", "C.UTF-8", 3},
      {"screen-256color", "C.UTF-8", 3},  // no background colour erase: blanks written out
      {"xterm", "C.UTF-8", 3},            // 8 colours
      {"linux", "C.UTF-8", 3},
      {"xterm-256color", "C", 0},  // curses would send another character set
      {"vt100", "C.UTF-8", 0},     // no colours: bold for the bright ones, as curses does it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + c.locale);
    ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr);
    start(c.term);
    Screen a = full_screen(0);
    fe_->present(a);
    fe_->present(full_screen(4));
    a.locate(6, 5);
    a.print("muutos");
    fe_->present(a);
    EXPECT_EQ(fe_->writer_updates(), c.writer_updates);
    const std::string sent = take_sent();
    EXPECT_NE(sent.find("muutos"), std::string::npos);
    fe_.reset();
  }
  std::setlocale(LC_ALL, "C.UTF-8");
}

// A failed write of the own writer ends the game as a failed write through curses does.
TEST_F(PtyFrontEnd, WriterUpdatesThatCannotBeWrittenStopTheGame) {
  start();
  fe_->present(full_screen(0));
  fe_->present(full_screen(3));
  ASSERT_EQ(fe_->writer_updates(), 2);
  stop_ = true;
  reader_.join();
  ::close(master_);
  master_ = -1;
  EXPECT_THROW(fe_->present(full_screen(6)), OutputFailed);
  EXPECT_EQ(fe_->output_error(), "write error: Input/output error");
  EXPECT_EQ(fe_->writer_updates(), 2);
}

}  // namespace
}  // namespace rl::term

namespace rl::term {
namespace {

// One kind of terminal as the front end meets it: its TERM and the environment's say.
struct Kind {
  const char* term;
  const char* colorterm;  // nullptr: unset
  const char* no_color;
  // Palette colour 8 and the black as the terminal then holds them (VirtualTerminal's names).
  const char* grey;
  const char* black;
  bool grey_dim;
  bool yellow_bold;
};

const Kind kKinds[] = {
    {"xterm-256color", "truecolor", nullptr, "rgb85,85,85", "rgb0,0,0", false, false},
    {"tmux-256color", nullptr, nullptr, "240", "16", false, false},
    {"xterm-256color", nullptr, nullptr, "240", "16", false, false},
    {"xterm", nullptr, nullptr, "7", "0", true, true},
    {"linux", nullptr, nullptr, "7", "0", true, true},
    {"xterm-256color", "truecolor", "1", "default", "default", false, false},
};

std::string describe(const Kind& k) {
  return std::string(k.term) + (k.colorterm ? std::string(" COLORTERM=") + k.colorterm : "") +
         (k.no_color ? std::string(" NO_COLOR=") + k.no_color : "");
}

class PtyKinds : public PtyFrontEnd {
 protected:
  void start_kind(const Kind& k) {
    fe_.reset();
    (void)take_sent(20);
    if (k.colorterm != nullptr) {
      ::setenv("COLORTERM", k.colorterm, 1);
    } else {
      ::unsetenv("COLORTERM");
    }
    if (k.no_color != nullptr) {
      ::setenv("NO_COLOR", k.no_color, 1);
    } else {
      ::unsetenv("NO_COLOR");
    }
    start(k.term);
    ::unsetenv("COLORTERM");
    ::unsetenv("NO_COLOR");
  }

  // The terminal shows the screen: every character, every colour as the kind draws it, the
  // cursor in place.
  void expect_shown(const Screen& s, const Kind& k, const std::string& when) {
    const CellStyle yellow = style_for(14, fe_->caps());
    int wrong = 0;
    for (int r = 0; r < Screen::kRows && wrong < 5; ++r) {
      for (int c = 0; c < Screen::kCols && wrong < 5; ++c) {
        const Screen::Cell want = s.cell(r + 1, c + 1);
        const testing::TermCell& got = shown_.cell(r, c);
        const char32_t ch = shown_character(want.ch);
        bool same = got.ch == ch && got.pen.bg == k.black;
        if (same && ch != U' ') {
          const CellStyle style = style_for(want.color, fe_->caps());
          const std::string fg = style.fg < 0   ? "default"
                                 : style.direct ? "rgb" + std::to_string(style.rgb >> 16) + "," +
                                                      std::to_string(style.rgb >> 8 & 0xFF) + "," +
                                                      std::to_string(style.rgb & 0xFF)
                                                : std::to_string(style.fg);
          same = got.pen.fg == fg && got.pen.bold == style.bold && got.pen.dim == style.dim;
        }
        if (!same) {
          ++wrong;
          ADD_FAILURE() << describe(k) << ", " << when << ": cell " << r + 1 << "," << c + 1
                        << " shows U+" << std::hex << static_cast<unsigned>(got.ch) << std::dec
                        << " fg " << got.pen.fg << " bg " << got.pen.bg
                        << (got.pen.bold ? " bold" : "") << (got.pen.dim ? " dim" : "")
                        << ", wanted U+" << std::hex << static_cast<unsigned>(ch) << std::dec
                        << " in colour " << int(want.color);
        }
      }
    }
    EXPECT_EQ(shown_.row(), s.row() - 1) << describe(k) << ", " << when;
    EXPECT_EQ(shown_.col(), std::min(s.col(), Screen::kCols) - 1) << describe(k) << ", " << when;
    EXPECT_EQ(yellow.bold, k.yellow_bold) << describe(k);
  }
};

// Screens one after the other, random and of the game's kinds (clears, short lines, a
// scroll, typed characters, a colour changed under unchanged text, letters past ASCII):
// after each update the terminal shows the screen, on every kind of terminal.
TEST_F(PtyKinds, EveryUpdateLeavesTheTerminalShowingTheScreen) {
  const char32_t kLetters[] = {U'a', U'Z', U'7', U' ',  U' ',      U' ', U'ä',
                               U'Ö', U'€', U'─', U'漢', U'\u0301', U'.', U'-'};
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(describe(k));
    start_kind(k);
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % n;
    };
    Screen s;
    for (int step = 0; step < 30; ++step) {
      switch (next(6)) {
        case 0:  // a new screen of short lines
          s.clear();
          for (int r = 1; r <= Screen::kRows; r += 1 + static_cast<int>(next(3))) {
            s.locate(r, 1 + static_cast<int>(next(30)));
            s.set_color(static_cast<int>(next(16)));
            s.print("Rivi " + std::to_string(r) + (next(2) ? " äö" : " ---"));
          }
          break;
        case 1:  // random cells
          for (int i = 0; i < 40; ++i) {
            s.locate(1 + static_cast<int>(next(25)), 1 + static_cast<int>(next(80)));
            s.set_color(static_cast<int>(next(16)));
            s.put_char(kLetters[next(sizeof kLetters / sizeof kLetters[0])]);
          }
          break;
        case 2:  // a line printed at the bottom: the screen scrolls
          s.locate(25, 1);
          s.set_color(static_cast<int>(next(16)));
          s.print("Alarivi " + std::to_string(step) + "\n");
          break;
        case 3: {  // the same text in another colour
          const int r = 1 + static_cast<int>(next(25));
          const std::string text = s.row_text(r);
          s.locate(r, 1);
          s.set_color(static_cast<int>(next(16)));
          s.print(text);
          break;
        }
        case 4:  // typed characters at the cursor
          s.set_color(7);
          for (int i = 0; i < 3; ++i) {
            s.put_char(U'k');
          }
          break;
        default:  // a whole screen, a colour a cell, the bottom right cell included
          for (int r = 1; r <= Screen::kRows; ++r) {
            for (int c = 1; c <= Screen::kCols; ++c) {
              s.locate(r, c);
              s.set_color((r * 3 + c + step) % 16);
              s.put_char(static_cast<char32_t>(U'A' + (r + c + step) % 26));
            }
          }
          break;
      }
      s.locate(1 + static_cast<int>(next(25)), 1 + static_cast<int>(next(80)));
      fe_->present(s);
      (void)take_sent(15);
      expect_shown(s, k, "step " + std::to_string(step));
    }
  }
}

// The colours of all 16 palette entries on each kind of terminal, from the bytes sent: the
// VGA values where the terminal takes 256 or 24-bit colours (dark grey #555555 whatever its
// theme), the terminal's own with 8, none at all under NO_COLOR.
TEST_F(PtyKinds, PaletteOnEveryKindOfTerminal) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(describe(k));
    start_kind(k);
    Screen s;
    for (int c = 0; c < 16; ++c) {
      s.set_color(c);
      s.locate(c + 1, 1);
      s.print("#");
    }
    fe_->present(s);
    const std::string sent = take_sent();
    expect_shown(s, k, "the palette");
    EXPECT_EQ(shown_.cell(8, 0).pen.fg, k.grey);
    EXPECT_EQ(shown_.cell(8, 0).pen.dim, k.grey_dim);
    if (k.no_color != nullptr) {
      // No colour in the text, nor in a picture.
      Picture picture;
      for (int i = 0; i < 768; ++i) {
        picture.palette[i] = static_cast<std::uint8_t>((i * 7) % 64);
      }
      for (size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = static_cast<std::uint8_t>((i % 320 + i / 320) % 256);
      }
      fe_->show_picture(picture);
      const std::string with_picture = sent + take_sent();
      const std::regex colour("\033\\[([0-9]+;)*([34][0-9]|9[0-7]|10[0-7])[;m]");
      EXPECT_FALSE(std::regex_search(with_picture, colour)) << with_picture;
      EXPECT_TRUE(std::regex_search(with_picture, std::regex("\xe2\x96[\x80-\x9f]")));
    }
  }
}

// Colours go out only where they change: text changed in the colour in use, or text in one
// colour on many rows, takes no colour sequence or one; the long 24-bit ones too.
TEST_F(PtyKinds, ColoursOnlyOnChange) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(describe(k));
    start_kind(k);
    Screen s;
    fe_->present(s);  // the first update takes the terminal, with curses' own colours
    (void)take_sent();
    s.set_color(8);
    for (int r = 1; r <= 20; ++r) {
      s.locate(r, 5);
      s.print("Sama väri " + std::to_string(r));
    }
    s.locate(22, 1);
    fe_->present(s);
    const std::string first = take_sent();
    const auto sgr_count = [](const std::string& bytes) {
      const std::regex sgr("\033\\[[0-9;]*m");
      return std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), sgr),
                           std::sregex_iterator());
    };
    EXPECT_LE(sgr_count(first), 1) << first;  // the grey, and the black once
    s.locate(7, 5);
    s.print("Toinen");
    s.locate(22, 1);
    fe_->present(s);
    const std::string second = take_sent();
    EXPECT_EQ(sgr_count(second), 0) << second;
    EXPECT_NE(second.find("Toinen"), std::string::npos);
    expect_shown(s, k, "after the change");
  }
}

// The cursor: a character typed where the cursor stands goes out alone; a cell two columns
// on in the same colour goes out by writing the cell between again, which is shorter than a
// move; a far one by the shortest move.
TEST_F(PtyKinds, CursorMovesAreTheShortest) {
  const Kind& k = kKinds[1];  // tmux-256color
  start_kind(k);
  Screen s;
  s.set_color(7);
  s.print("KYSYMYS? ");
  fe_->present(s);
  (void)take_sent();
  s.put_char(U'a');
  fe_->present(s);
  EXPECT_EQ(take_sent(), "a");
  s.locate(1, 12);
  s.put_char(U'c');  // column 11 is a blank between: written again
  fe_->present(s);
  EXPECT_EQ(take_sent(), " c");
  s.locate(1, 70);
  s.put_char(U'x');
  fe_->present(s);
  EXPECT_EQ(take_sent(), "\033[57Cx");
  s.locate(2, 1);
  fe_->present(s);
  const std::string down = take_sent();  // curses leaves line feeds plain (no ONLCR)
  EXPECT_TRUE(down == "\r\n" || down == "\n\r") << down;
  s.locate(20, 1);
  fe_->present(s);
  EXPECT_EQ(take_sent(), "\033[20H");
  expect_shown(s, k, "after the moves");
}

}  // namespace
}  // namespace rl::term

namespace rl::term {
namespace {

// A window of 80 x 24 (xterm's and ssh's default): the 24 rows of the screen that hide
// nothing, rows 1 to 24 while row 25 is blank and the cursor elsewhere, else rows 2 to 25,
// at the terminal's rows 1 to 24 with the cursor where it belongs; from one view to the other
// and back, whether the own writer or curses draws.
class Pty24Rows : public PtyFrontEnd {
 protected:
  // Screen rows first + 1 .. first + 24 at the terminal's rows, and the cursor.
  void expect_view(const Screen& s, int first, const std::string& when) {
    int wrong = 0;
    for (int t = 0; t < 24 && wrong < 3; ++t) {
      std::u32string want;
      for (int c = 1; c <= Screen::kCols; ++c) {
        want += shown_character(s.cell(first + t + 1, c).ch);
      }
      if (shown_.text(t) != want) {
        ++wrong;
        ADD_FAILURE() << when << ": terminal row " << t + 1 << " is \""
                      << encode_utf8(shown_.text(t)) << "\", not screen row " << first + t + 1
                      << " \"" << encode_utf8(want) << "\"";
      }
    }
    EXPECT_EQ(shown_.row(), s.row() - 1 - first) << when;
    EXPECT_EQ(shown_.col(), std::min(s.col(), Screen::kCols) - 1) << when;
  }
};

// A screen of the game's kinds: lines of text on rows `from` to `to`, the cursor at (row, col).
Screen rows_of_text(int from, int to, int row, int col) {
  Screen s;
  for (int r = from; r <= to; ++r) {
    s.set_color(r % 15 + 1);
    s.locate(r, 1);
    s.print("Rivi " + std::to_string(r) + (r % 3 == 0 ? " äö" : " ---") + std::string(r, '.'));
  }
  s.locate(row, col);
  return s;
}

TEST_F(Pty24Rows, ShowsTheRowsThatHoldTheCursorAndTheNewestText) {
  struct Case {
    const char* what;
    Screen screen;
    int first;  // the first row shown, 0-based
  };
  std::vector<Case> cases = {
      // the menu: its help's hint on row 24, row 25 blank, the cursor at the choice
      {"a menu", rows_of_text(1, 24, 20, 16), 0},
      {"a short screen", rows_of_text(1, 5, 6, 1), 0},
      {"the cursor on row 24", rows_of_text(1, 23, 24, 9), 0},
      // a list of news scrolled up under its "?" on row 25
      {"a scrolled list", rows_of_text(1, 25, 25, 2), 1},
      {"the cursor on blank row 25", rows_of_text(1, 24, 25, 1), 1},
      {"text on row 25, the cursor above", rows_of_text(1, 25, 12, 30), 1},
      {"a full screen, the cursor at the end", full_screen(2), 1},
  };
  for (const bool own_writer : {true, false}) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen-256color", "linux"}) {
      SCOPED_TRACE(std::string(term) + (own_writer ? "" : ", curses alone"));
      fe_.reset();
      (void)take_sent(20);
      rows_ = 24;
      struct winsize ws {};
      ws.ws_row = 24;
      ws.ws_col = 80;
      ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
      start(term, {}, own_writer);
      ASSERT_EQ(LINES, 24);
      // Each view after each other: every switch between the two, both ways.
      for (const size_t i : {0, 1, 3, 2, 4, 0, 5, 6, 1, 5, 3}) {
        const Case& c = cases[i];
        fe_->present(c.screen);
        (void)take_sent(15);
        expect_view(c.screen, c.first, c.what);
        EXPECT_EQ(fe_->first_shown_row(c.screen), c.first) << c.what;
      }
      EXPECT_EQ(fe_->writer_updates() > 0, own_writer);
    }
  }
}

// The title as the build drew it ahead: taken, not drawn, on the terminals it was drawn for,
// in 25 rows and in a window of 24, and the same bytes as chafa draws now.
TEST_F(Pty24Rows, TheTitleComesReadyDrawnOnTheCommonTerminals) {
  struct Kind {
    const char* term;
    const char* colorterm;
    bool in_tmux;
  };
  const Kind kinds[] = {
      {"tmux-256color", nullptr, true},
      {"screen-256color", nullptr, true},
      {"xterm-256color", "truecolor", false},
      {"xterm-256color", nullptr, false},
      {"xterm", nullptr, false},
  };
  const Picture title = load_picture(FileLocator(), "ravo26");
  prerendered_ = prerendered_pictures();
  const char* term_before = std::getenv("TERM");
  const std::optional<std::string> old_term =
      term_before ? std::optional<std::string>(term_before) : std::nullopt;
  for (const int rows : {25, 24}) {
    for (const Kind& k : kinds) {
      SCOPED_TRACE(std::string(k.term) + (k.colorterm ? " COLORTERM=truecolor" : "") + ", " +
                   std::to_string(rows) + " rows");
      fe_.reset();
      (void)take_sent(20);
      rows_ = rows;
      struct winsize ws {};
      ws.ws_row = static_cast<unsigned short>(rows);
      ws.ws_col = 80;
      ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
      // As the terminal's program would see it.
      ::setenv("TERM", k.term, 1);
      if (k.colorterm != nullptr) {
        ::setenv("COLORTERM", k.colorterm, 1);
      }
      if (k.in_tmux) {
        ::setenv("TMUX", "/tmp/tmux-1000/default,4242,0", 1);
        ::setenv("TERM_PROGRAM", "tmux", 1);
      }
      start(k.term, choose_picture_setup(environ));
      fe_->show_picture(title);
      const std::string sent = take_sent();
      EXPECT_EQ(fe_->prerendered_shown(), 1);
      const std::string drawn_now =
          render_picture(title, fe_->picture_setup(), fit_picture(80, rows, 8, 16));
      EXPECT_NE(sent.find(drawn_now), std::string::npos);
      ::unsetenv("COLORTERM");
      ::unsetenv("TMUX");
      ::unsetenv("TERM_PROGRAM");
    }
  }
  // Any other picture is drawn now.
  fe_.reset();
  (void)take_sent(20);
  start("tmux-256color");
  Picture changed = title;
  changed.pixels[320 * 100 + 160] ^= 1;
  fe_->show_picture(changed);
  (void)take_sent();
  EXPECT_EQ(fe_->prerendered_shown(), 0);
  if (old_term) {
    ::setenv("TERM", old_term->c_str(), 1);
  } else {
    ::unsetenv("TERM");
  }
}

// A picture in 24 rows: drawn to the window's size, every row of it inside the window.
TEST_F(Pty24Rows, APictureFillsTheWindowOf24Rows) {
  rows_ = 24;
  struct winsize ws {};
  ws.ws_row = 24;
  ws.ws_col = 80;
  ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
  start();
  Picture picture;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<std::uint8_t>(i % 7);
  }
  picture.palette.fill(40);
  fe_->show_picture(picture);
  const std::string sent = take_sent();
  for (int r = 1; r <= 24; ++r) {
    EXPECT_TRUE(std::regex_search(sent, std::regex("\033\\[" + std::to_string(r) + ";[0-9]+H")))
        << "row " << r;
  }
  EXPECT_FALSE(std::regex_search(sent, std::regex("\033\\[25;[0-9]+H")));
  EXPECT_FALSE(fe_->too_small());
}

// A resize from 25 rows to 24 and back while the game waits for an answer: each time the
// terminal shows the view of its size, with what was typed.
TEST_F(Pty24Rows, ResizeBetween24And25RowsRedraws) {
  start();
  Screen s = rows_of_text(1, 24, 25, 1);
  s.print("KYSYMYS? ");
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("ab");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    resize(80, 24);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("c");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    resize(80, 25);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("d");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    resize(80, 24);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    type("\r");
  });
  const auto got = fe_->read_line(s, 20);
  later.join();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, "abcd");
  EXPECT_EQ(LINES, 24);
  (void)take_sent();
  // Rows 2 to 25 (the cursor is on row 25), over what the 25 rows left there.
  EXPECT_EQ(encode_utf8(shown_.text(23)).substr(0, 14), "KYSYMYS? abcd ");
  expect_view(s, 1, "after the resizes");
}

}  // namespace
}  // namespace rl::term

namespace rl::term {
namespace {

// Keys typed while an animation runs or a picture stands are dropped before the question
// after it; keys typed once the question is up, or ahead of a question that no animation or
// picture came before, are its answer.
TEST_F(PtyFrontEnd, KeysTypedDuringAnAnimationOrAPictureAreNoAnswer) {
  start();
  const Screen a = full_screen(0);
  const Screen b = full_screen(5);
  Picture picture;
  picture.palette.fill(40);
  struct Case {
    const char* what;
    bool animation;
    bool picture;
    const char* typed_during;  // while the animation or the picture is up
    const char* typed_after;   // once the question waits
    const char* answer;
  };
  const Case cases[] = {
      {"animation", true, false, "abc\r", "ok\r", "ok"},
      {"picture and its key wait", false, true, "xyz\r", "ok\r", "ok"},
      {"animation, then a picture", true, true, "q\rw\r", "ok\r", "ok"},
      // typed ahead of a question with nothing shown between: kept
      {"nothing shown", false, false, "abc", "d\r", "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.animation) {
      for (int i = 0; i < 150; ++i) {
        fe_->frame(i % 2 == 0 ? a : b);
        if (i == 100) {
          type(c.typed_during);
        }
      }
    }
    if (c.picture) {
      fe_->show_picture(picture);
      std::thread keys([this, &c] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        type(std::string(" ") + c.typed_during);  // the key that ends the wait, and more
      });
      Screen s;
      EXPECT_TRUE(fe_->wait_key(s));
      keys.join();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      fe_->text_mode(s);
    }
    if (!c.animation && !c.picture) {
      type(c.typed_during);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::thread later([this, &c] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      type(c.typed_after);
    });
    Screen q;
    q.print("KYSYMYS? ");
    const auto got = fe_->read_line(q, 20);
    later.join();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.answer);
    (void)take_sent(20);
  }
}

}  // namespace
}  // namespace rl::term
