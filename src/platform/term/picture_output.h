#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rl {
struct Picture;
}

namespace rl::term {

enum class PictureMode { symbols, sixels, kitty, iterm2 };
// How many colours the symbols may use; none: the terminal's own two, no colour codes.
enum class SymbolColors { truecolor, indexed240, indexed16, indexed8, none };

struct PictureSetup {
  PictureMode mode = PictureMode::symbols;
  SymbolColors colors = SymbolColors::indexed16;
};

// Chooses from the environment (a NULL-terminated "NAME=value" list): RAVOLIIGA_PICTURES
// (symbols, sixels, kitty or iterm2) wins; inside tmux or screen only symbols get through;
// otherwise the terminal's own graphics protocol when it is known to have one, else
// symbols in as many colours as it is known to show.
PictureSetup choose_picture_setup(char** envp);
const char* mode_name(PictureMode mode);

// Where and how big the picture goes, in cells; cell_width/cell_height are the cell size in
// pixels (for the pixel protocols; symbols assume cells twice as high as wide).
struct PictureArea {
  int top = 0;  // 0-based row and column of the picture's top left cell
  int left = 0;
  int cols = 80;
  int rows = 25;
  int cell_width = 8;
  int cell_height = 16;
};

// The largest area of the picture's shape that fits a terminal of term_cols x term_rows,
// centred.
PictureArea fit_picture(int term_cols, int term_rows, int cell_width, int cell_height);

// The bytes that draw the picture, every row placed by an explicit cursor position (the
// terminal's newline does not return to column 1 while curses runs), attributes reset at
// the end.
std::string render_picture(const Picture& picture,
                           const PictureSetup& setup,
                           const PictureArea& area);

// What render_picture's bytes depend on, in one number: the picture's colours and pixels,
// the setup and the area, the sequences of the terminal as chafa knows it (from the
// environment), whether the locale can show block symbols, and the chafa library loaded
// (its version and build ID: a newer one may draw differently). Two renders of the same
// key give the same bytes.
std::uint64_t render_key(const Picture& picture,
                         const PictureSetup& setup,
                         const PictureArea& area);

// The build ID of the chafa library in the process (empty when it has none).
std::string_view chafa_library_id();

// A picture drawn at build time for one terminal, one setup and one area (tools/
// make_prerendered.cpp): the bytes render_picture gives for that key.
struct PrerenderedPicture {
  std::uint64_t key = 0;
  std::string_view bytes;
};

// render_picture's bytes, taken from the drawn-ahead pictures when one has the key (only
// symbols are drawn ahead: the pixel protocols depend on the cell size); found tells which.
std::string render_or_take(const Picture& picture,
                           const PictureSetup& setup,
                           const PictureArea& area,
                           std::span<const PrerenderedPicture> prerendered,
                           bool* found = nullptr);

// Removes kitty images from the screen (they stay over the text otherwise).
inline constexpr const char* kKittyDeleteAll = "\033_Ga=d,q=2\033\\";

}  // namespace rl::term
