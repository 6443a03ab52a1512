// Draws the title picture ahead for the terminals most players have, and writes the bytes
// as a C++ source for the terminal's module: make_prerendered DATA_FOLDER OUTPUT.cpp
//
// The title is the first thing a terminal start shows, and chafa takes several times as
// long to draw it as the rest of the start takes. Each drawing is kept under the key of
// everything it depends on (render_key), so that a terminal, setup, locale or picture that
// is not one of these is drawn at run time as before.
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/term/picture_output.h"

namespace {

using rl::term::SymbolColors;

// A terminal as its environment names it, and the colours the front end gives its
// symbols there (a test starts the front end in each and checks that it finds its picture).
struct Terminal {
  std::vector<const char*> environment;
  SymbolColors colors;
};

const Terminal kTerminals[] = {
    {{"TERM=tmux-256color", "TMUX=/tmp/tmux-1000/default,1,0", "TERM_PROGRAM=tmux"},
     SymbolColors::indexed240},
    {{"TERM=screen-256color", "TMUX=/tmp/tmux-1000/default,1,0", "TERM_PROGRAM=tmux"},
     SymbolColors::indexed240},
    {{"TERM=xterm-256color", "COLORTERM=truecolor"}, SymbolColors::truecolor},
    {{"TERM=xterm-256color"}, SymbolColors::truecolor},
    {{"TERM=xterm"}, SymbolColors::indexed8},
};
// The game's own size, and a window of 24 rows.
constexpr int kSizes[][2] = {{80, 25}, {80, 24}};

void write_bytes(std::ofstream& out, const std::string& bytes) {
  int column = 0;
  for (const unsigned char c : bytes) {
    const std::string number = std::to_string(static_cast<int>(c));
    if (column + number.size() + 1 > 99) {
      out << '\n';
      column = 0;
    }
    out << number << ',';
    column += static_cast<int>(number.size()) + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_prerendered DATA_FOLDER OUTPUT.cpp\n");
    return 2;
  }
  try {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const rl::FileLocator files({argv[1]});
    const rl::Picture title = rl::load_picture(files, "ravo26");
    // Each drawing once, however many keys lead to it.
    std::map<std::string, int> drawings;
    std::vector<std::pair<std::uint64_t, int>> keys;
    for (const Terminal& terminal : kTerminals) {
      clearenv();
      for (const char* entry : terminal.environment) {
        putenv(const_cast<char*>(entry));
      }
      const rl::term::PictureSetup setup{rl::term::PictureMode::symbols, terminal.colors};
      for (const auto& size : kSizes) {
        const rl::term::PictureArea area = rl::term::fit_picture(size[0], size[1], 8, 16);
        const std::string bytes = rl::term::render_picture(title, setup, area);
        const auto [it, added] = drawings.emplace(bytes, static_cast<int>(drawings.size()));
        const std::uint64_t key = rl::term::render_key(title, setup, area);
        if (std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; }) ==
            keys.end()) {
          keys.emplace_back(key, it->second);
        }
      }
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "// Written by make_prerendered from the title picture: not to be edited.\n"
           "#include \"platform/term/prerendered.h\"\n\n"
           "namespace rl::term {\nnamespace {\n\n";
    std::vector<const std::string*> by_number(drawings.size());
    for (const auto& [bytes, number] : drawings) {
      by_number[static_cast<size_t>(number)] = &bytes;
    }
    for (size_t i = 0; i < by_number.size(); ++i) {
      out << "const unsigned char kDrawing" << i << "[] = {\n";
      write_bytes(out, *by_number[i]);
      out << "};\n\n";
    }
    out << "const PrerenderedPicture kPictures[] = {\n";
    for (const auto& [key, number] : keys) {
      out << "    {" << key << "ULL, {reinterpret_cast<const char*>(kDrawing" << number
          << "), sizeof kDrawing" << number << "}},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "std::span<const PrerenderedPicture> prerendered_pictures() { return kPictures; }\n\n"
           "}  // namespace rl::term\n";
    out.close();
    if (!out) {
      std::fprintf(stderr, "make_prerendered: %s: cannot be written\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_prerendered: %s\n", e.what());
    return 1;
  }
  return 0;
}
