/*
 * Checks how a picture is put on a terminal, from the environment to the bytes sent. The tests
 * follow the order of the work: a mode and colours are chosen from environment strings, the
 * largest area of the picture's shape is fitted into the cells, and the drawing is rendered for
 * both. The last test covers the shortcut past rendering, where a table of ready drawings is
 * searched by a key made from the picture, setup and area. That key also depends on the process
 * environment, so the last test pins the variables concerned and puts them back.
 */
#include "platform/term/picture_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace rl::term {
namespace {

// Takes the strings by value because the array needs writable char pointers. They point into this
// copy, which lives until the call has returned.
PictureSetup setup_for(std::vector<std::string> env) {
  std::vector<char*> envp;
  for (auto& e : env) {
    envp.push_back(e.data());
  }
  // An environment array has no length; a null pointer marks its end.
  envp.push_back(nullptr);
  return choose_picture_setup(envp.data());
}

TEST(TermPictures, ModeFollowsTheTerminalAndCanBeForced) {
  struct Case {
    std::vector<std::string> env;
    PictureMode mode;
  };
  const Case cases[] = {
      {{"TERM=xterm-kitty"}, PictureMode::kitty},
      {{"TERM=foot"}, PictureMode::sixels},
      {{"TERM=xterm-256color", "TERM_PROGRAM=WezTerm"}, PictureMode::sixels},
      {{"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, PictureMode::iterm2},
      {{"TERM=xterm-256color"}, PictureMode::symbols},
      {{"TERM=linux"}, PictureMode::symbols},
      // Only symbols get through a multiplexer, whatever the outer terminal.
      {{"TERM=xterm-kitty", "TMUX=/tmp/tmux-0/default,1,0"}, PictureMode::symbols},
      {{"TERM=screen-256color", "TERM_PROGRAM=WezTerm"}, PictureMode::symbols},
      {{"TERM=tmux-256color"}, PictureMode::symbols},
      // The setting wins; an unknown value is no setting.
      {{"TERM=tmux-256color", "TMUX=x", "RAVOLIIGA_PICTURES=sixels"}, PictureMode::sixels},
      {{"TERM=linux", "RAVOLIIGA_PICTURES=kitty"}, PictureMode::kitty},
      {{"TERM=linux", "RAVOLIIGA_PICTURES=iterm2"}, PictureMode::iterm2},
      {{"TERM=xterm-kitty", "RAVOLIIGA_PICTURES=symbols"}, PictureMode::symbols},
      {{"TERM=xterm-kitty", "RAVOLIIGA_PICTURES=best"}, PictureMode::kitty},
  };
  for (const Case& c : cases) {
    // Comparing names instead of enum values makes a failure print readable text.
    EXPECT_EQ(mode_name(setup_for(c.env).mode), std::string(mode_name(c.mode)))
        << c.env[0] << " " << c.env.back();
  }
  EXPECT_EQ(setup_for({"TERM=xterm-256color"}).colors, SymbolColors::truecolor);
  EXPECT_EQ(setup_for({"TERM=tmux-256color", "TMUX=x"}).colors, SymbolColors::indexed240);
  EXPECT_EQ(setup_for({"TERM=linux"}).colors, SymbolColors::indexed16);
}

TEST(TermPictures, FitsTheLargestAreaOfThePicturesShapeCentred) {
  struct Case {
    int cols, rows, cell_w, cell_h;
    int top, left, out_cols, out_rows;
  };
  // The shape is 640 x 400 pixels at 8 x 16, or 8:5. With 24 rows the height is 384 pixels, the
  // width 614.4, so 76 whole columns fit and (80 - 76) / 2 = 2 stay free on the left.
  const Case cases[] = {
      {80, 25, 8, 16, 0, 0, 80, 25},   {120, 25, 8, 16, 0, 20, 80, 25},  // wide: centred across
      {80, 45, 8, 16, 10, 0, 80, 25},                                    // tall: centred down
      {160, 50, 8, 16, 0, 0, 160, 50}, {80, 24, 8, 16, 0, 2, 76, 24},
      {80, 25, 0, 0, 0, 0, 80, 25},  // no pixel size known: 8 x 16
  };
  for (const Case& c : cases) {
    const PictureArea a = fit_picture(c.cols, c.rows, c.cell_w, c.cell_h);
    EXPECT_EQ(a.top, c.top) << c.cols << "x" << c.rows;
    EXPECT_EQ(a.left, c.left) << c.cols << "x" << c.rows;
    EXPECT_EQ(a.cols, c.out_cols) << c.cols << "x" << c.rows;
    EXPECT_EQ(a.rows, c.out_rows) << c.cols << "x" << c.rows;
  }
}

TEST(TermPictures, SymbolRowsArePlacedOneByOneWithoutNewlines) {
  Picture picture;
  for (int i = 0; i < 768; ++i) {
    // 256 colours of three values each, kept within 0 to 63: entry 10 gives 70 % 64 = 6.
    picture.palette[i] = static_cast<std::uint8_t>((i * 7) % 64);
  }
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<std::uint8_t>((i % 320 + i / 320) % 256);
  }
  // 30 rows are 480 pixels high, so the picture is 768 wide: 96 of the 100 columns. The left
  // offset of 2 makes the column in each cursor address count.
  PictureArea area = fit_picture(100, 30, 8, 16);
  for (SymbolColors colors :
       {SymbolColors::truecolor, SymbolColors::indexed240, SymbolColors::indexed16}) {
    const std::string out = render_picture(picture, {PictureMode::symbols, colors}, area);
    EXPECT_EQ(out.find('\n'), std::string::npos);
    for (int r = 0; r < area.rows; ++r) {
      // The area counts from 0 and cursor addresses from 1, hence the added ones.
      const std::string place =
          "\033[" + std::to_string(area.top + r + 1) + ";" + std::to_string(area.left + 1) + "H";
      EXPECT_NE(out.find(place), std::string::npos) << "row " << r;
    }
    // Nothing may be placed on the row just below the area.
    EXPECT_EQ(out.find("\033[" + std::to_string(area.top + area.rows + 1) + ";"),
              std::string::npos);
    // The drawing ends by resetting the attributes, so that its last colours do not run into text
    // written later.
    EXPECT_EQ(out.substr(out.size() - 4), "\033[0m");
  }
  // The pixel protocols are placed once, at the area's corner; kitty is asked not to answer.
  area = fit_picture(80, 24, 10, 20);
  const std::string kitty =
      render_picture(picture, {PictureMode::kitty, SymbolColors::truecolor}, area);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. Column 3 follows from 76 columns centred in 80.
  EXPECT_EQ(kitty.rfind("\033[1;3H", 0), 0u);
  EXPECT_NE(kitty.find("\033_Ga=T,q=2,"), std::string::npos);
  const std::string sixels =
      render_picture(picture, {PictureMode::sixels, SymbolColors::truecolor}, area);
  EXPECT_NE(sixels.find("\033P"), std::string::npos);
}

// The environment variable for one test, put back as it was afterwards.
class EnvironmentValue {
 public:
  // The old value is copied, since a later setenv may invalidate what getenv returned. The name is
  // kept as a pointer only and must outlive the object.
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old != nullptr) {
      old_ = old;
    }
    set(value);
  }
  ~EnvironmentValue() { set(old_ ? old_->c_str() : nullptr); }
  void set(const char* value) {
    if (value != nullptr) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty means the variable was not set, which differs from set to an empty string.
  std::optional<std::string> old_;
};

Picture gradient() {
  Picture picture;
  for (int i = 0; i < 768; ++i) {
    picture.palette[i] = static_cast<std::uint8_t>((i * 7) % 64);
  }
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<std::uint8_t>((i % 320 + i / 320) % 256);
  }
  return picture;
}

// A drawing made ahead is only good for exactly what it was drawn for: every input of the
// drawing changes the key, and a key that is not in the table is drawn now.
TEST(TermPictures, ADrawingIsTakenReadyOnlyUnderItsOwnKey) {
  EnvironmentValue term("TERM", "tmux-256color");
  EnvironmentValue colorterm("COLORTERM", nullptr);
  EnvironmentValue vte("VTE_VERSION", nullptr);
  const Picture base = gradient();
  const PictureSetup setup{PictureMode::symbols, SymbolColors::indexed240};
  const PictureArea area = fit_picture(80, 25, 8, 16);
  const std::uint64_t key = render_key(base, setup, area);
  EXPECT_EQ(render_key(base, setup, area), key);

  struct Variation {
    const char* what;
    // Called in the loop below, not while the table is built, so each change to the environment
    // happens around its own key.
    std::function<std::uint64_t()> key;
  };
  const Variation variations[] = {
      {"one pixel",
       [&] {
         Picture p = base;
         // The last of the 320 x 200 pixels, with only its lowest bit flipped: a key that stopped
         // short of the end would not change.
         p.pixels[64000 - 1] ^= 1;
         return render_key(p, setup, area);
       }},
      {"one palette value",
       [&] {
         Picture p = base;
         p.palette[767] ^= 1;
         return render_key(p, setup, area);
       }},
      {"true colour",
       [&] {
         return render_key(base, {PictureMode::symbols, SymbolColors::truecolor}, area);
       }},
      {"sixels",
       [&] {
         return render_key(base, {PictureMode::sixels, SymbolColors::indexed240}, area);
       }},
      {"24 rows", [&] { return render_key(base, setup, fit_picture(80, 24, 8, 16)); }},
      {"a wider terminal", [&] { return render_key(base, setup, fit_picture(100, 25, 8, 16)); }},
      // chafa speaks to a VTE terminal in sequences of its own
      {"another terminal",
       [&] {
         term.set("xterm-256color");
         vte.set("7000");
         const std::uint64_t k = render_key(base, setup, area);
         // Both variables must be back before the next key or lookup, as the base key holds for
         // the first environment only.
         vte.set(nullptr);
         term.set("tmux-256color");
         return k;
       }},
  };
  // A chafa of another build may draw otherwise: the key knows the library loaded.
  EXPECT_GE(chafa_library_id().size(), 16U);
  // Starting with the base key, an insert fails if a variation matches either the base or an
  // earlier variation.
  std::set<std::uint64_t> keys{key};
  for (const Variation& v : variations) {
    EXPECT_TRUE(keys.insert(v.key()).second) << v.what;
  }

  // No real drawing reads like this, so getting it back proves that the table was used.
  const PrerenderedPicture ready[] = {{key, "READY"}};
  bool found = false;
  EXPECT_EQ(render_or_take(base, setup, area, ready, &found), "READY");
  EXPECT_TRUE(found);
  Picture other = base;
  other.pixels[0] ^= 1;
  // The flag is still true from the lookup before, so the call itself must clear it on a miss.
  EXPECT_EQ(render_or_take(other, setup, area, ready, &found), render_picture(other, setup, area));
  EXPECT_FALSE(found);
  EXPECT_EQ(render_or_take(base, setup, area, {}, &found), render_picture(base, setup, area));
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace rl::term
