/*
 * Turns a picture into the escape sequences that show it on a terminal, with chafa doing the
 * drawing. The setup (protocol and colours) is chosen from the environment and the area from the
 * terminal's size; both then go to render_or_take, which looks for ready-made bytes under a hash
 * of everything the drawing depends on and otherwise draws afresh. The hash and the drawing share
 * make_term_info and locale_is_latin1, so whatever newly affects render_picture's output has to
 * enter render_key as well.
 */
#include "platform/term/picture_output.h"

#include <chafa.h>
#include <langinfo.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/picture.h"

extern char** environ;

namespace rl::term {

namespace {

// An unset variable and one set to nothing both give an empty view. The result points into envp's
// own strings, so it is valid only as long as they are.
std::string_view env_value(char** envp, std::string_view name) {
  if (envp == nullptr) {
    return {};
  }
  for (char** e = envp; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    // The entry must be longer than the name for the '=' test to stay in range, and that test
    // keeps TERM from matching TERMINFO=x.
    if (entry.size() > name.size() && entry.substr(0, name.size()) == name &&
        entry[name.size()] == '=') {
      return entry.substr(name.size() + 1);
    }
  }
  return {};
}

bool inside_multiplexer(char** envp) {
  const std::string_view term = env_value(envp, "TERM");
  // The prefixes also recognise a multiplexer when neither variable is set, for example from
  // TERM=screen-256color. substr shortens its count on a short TERM, so no length check is needed.
  return !env_value(envp, "TMUX").empty() || !env_value(envp, "STY").empty() ||
         term.substr(0, 6) == "screen" || term.substr(0, 4) == "tmux";
}

// A term info that knows every sequence: what the terminal is detected as, completed from
// chafa's generic set so that a forced mode has its sequences. Kitty is asked not to reply,
// since a reply would arrive as keys.
ChafaTermInfo* make_term_info() {
  ChafaTermDb* db = chafa_term_db_get_default();
  ChafaTermInfo* info = chafa_term_db_detect(db, environ);
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
  // Supplementing fills in only the sequences that detection left out; the terminal's own are
  // kept. The caller owns the returned info and must unref it.
  chafa_term_info_supplement(info, fallback);
  chafa_term_info_unref(fallback);
  // Set after the supplement so that it replaces whatever sequence is there by then. q=2 is what
  // silences the replies; chafa fills %1 to %5 with the pixel format, the width and height in
  // pixels, and the columns and rows; m=1 announces that more data follows.
  chafa_term_info_set_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1,
                          "\033_Ga=T,q=2,f=%1,s=%2,v=%3,c=%4,r=%5,m=1\033\\", nullptr);
  return info;
}

// A terminal of Latin-1 (ISO-8859-1 or -15) has no block symbols: ASCII there.
bool locale_is_latin1() {
  const char* codeset = ::nl_langinfo(CODESET);
  return std::strcmp(codeset, "ISO-8859-1") == 0 || std::strcmp(codeset, "ISO-8859-15") == 0;
}

// FNV-1a, over 64-bit words where the data is long (a picture's pixels).
class KeyHash {
 public:
  void add(std::uint64_t word) { hash_ = (hash_ ^ word) * 0x100000001b3ULL; }
  void add(std::string_view bytes) {
    // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
    // hashes differently from "a" then "bc". A string of 19 bytes takes six steps: the length, two
    // words and three single bytes.
    add(bytes.size());
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t word;
      // memcpy allows data of any alignment. The word has the machine's byte order, so a key is
      // comparable only between machines of the same order.
      std::memcpy(&word, bytes.data() + i, 8);
      add(word);
    }
    for (; i < bytes.size(); ++i) {
      add(static_cast<unsigned char>(bytes[i]));
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string_view chafa_library_id() {
  // Searched for once, on the first call; the static string keeps the returned view valid
  // afterwards.
  static const std::string id = [] {
    std::string found;
    // Visits the loaded objects until the callback returns non-zero. The callback has to be a
    // plain function pointer, so the lambda captures nothing and receives the string through out.
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void* out) -> int {
          if (object->dlpi_name == nullptr ||
              std::strstr(object->dlpi_name, "libchafa") == nullptr) {
            return 0;
          }
          for (int i = 0; i < object->dlpi_phnum; ++i) {
            const ElfW(Phdr)& header = object->dlpi_phdr[i];
            if (header.p_type != PT_NOTE) {
              continue;
            }
            // p_vaddr is relative to where the object was loaded, so dlpi_addr is added to get the
            // address in memory.
            const char* note = reinterpret_cast<const char*>(object->dlpi_addr + header.p_vaddr);
            const char* const end = note + header.p_memsz;
            while (note + sizeof(ElfW(Nhdr)) <= end) {
              ElfW(Nhdr) n;
              std::memcpy(&n, note, sizeof n);
              const char* name = note + sizeof n;
              // Name and descriptor are each padded to a multiple of four bytes: a size of 4 stays
              // 4, a size of 5 takes up 8.
              const char* desc = name + ((n.n_namesz + 3) & ~3U);
              // A note that claims to reach past its segment ends the walk through that segment
              // before its descriptor is read.
              if (desc + n.n_descsz > end) {
                break;
              }
              // The name size of 4 counts the terminating NUL of "GNU", which the memcmp compares
              // too. What is stored is the raw bytes of the ID, not hexadecimal text.
              if (n.n_type == NT_GNU_BUILD_ID && n.n_namesz == 4 &&
                  std::memcmp(name, "GNU", 4) == 0) {
                static_cast<std::string*>(out)->assign(desc, n.n_descsz);
                return 1;
              }
              note = desc + ((n.n_descsz + 3) & ~3U);
            }
          }
          return 0;
        },
        &found);
    return found;
  }();
  return id;
}

std::uint64_t render_key(const Picture& picture,
                         const PictureSetup& setup,
                         const PictureArea& area) {
  KeyHash h;
  // The order and width of these additions are part of the key: changing either makes stored keys
  // stop matching, and render_or_take then draws every picture itself. The version macros come
  // from the headers compiled against, while the build ID identifies the library actually loaded.
  h.add((static_cast<std::uint64_t>(CHAFA_MAJOR_VERSION) << 32) |
        (static_cast<std::uint64_t>(CHAFA_MINOR_VERSION) << 16) | CHAFA_MICRO_VERSION);
  h.add(chafa_library_id());
  h.add(static_cast<std::uint64_t>(setup.mode));
  h.add(static_cast<std::uint64_t>(setup.colors));
  for (const int n :
       {area.top, area.left, area.cols, area.rows, area.cell_width, area.cell_height}) {
    // Going through uint32_t keeps a negative number from being sign-extended: -1 enters as
    // 0xffffffff.
    h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)));
  }
  h.add(locale_is_latin1() ? 1 : 0);
  ChafaTermInfo* info = make_term_info();
  for (int seq = 0; seq < CHAFA_TERM_SEQ_MAX; ++seq) {
    const gchar* text = chafa_term_info_get_seq(info, static_cast<ChafaTermSeq>(seq));
    // A sequence the info lacks is hashed as one 0xff byte, so that it differs from a sequence
    // that is present but empty.
    h.add(text != nullptr ? std::string_view(text) : std::string_view("\xff", 1));
  }
  chafa_term_info_unref(info);
  h.add(std::string_view(reinterpret_cast<const char*>(picture.palette.data()),
                         picture.palette.size()));
  h.add(std::string_view(reinterpret_cast<const char*>(picture.pixels.data()),
                         picture.pixels.size()));
  return h.value();
}

std::string render_or_take(const Picture& picture,
                           const PictureSetup& setup,
                           const PictureArea& area,
                           std::span<const PrerenderedPicture> prerendered,
                           bool* found) {
  if (found != nullptr) {
    *found = false;
  }
  // The key costs a hash over all the pixels and a terminal detection, so it is computed only when
  // a stored picture could match. A key without a match falls through to drawing, and found stays
  // false.
  if (setup.mode == PictureMode::symbols && !prerendered.empty()) {
    const std::uint64_t key = render_key(picture, setup, area);
    for (const PrerenderedPicture& p : prerendered) {
      if (p.key == key) {
        if (found != nullptr) {
          *found = true;
        }
        return std::string(p.bytes);
      }
    }
  }
  return render_picture(picture, setup, area);
}

const char* mode_name(PictureMode mode) {
  switch (mode) {
    case PictureMode::sixels:
      return "sixels";
    case PictureMode::kitty:
      return "kitty";
    case PictureMode::iterm2:
      return "iterm2";
    case PictureMode::symbols:
      break;
  }
  return "symbols";
}

PictureSetup choose_picture_setup(char** envp) {
  // The detected info is used without the generic supplement of make_term_info, since added
  // sequences would make the tests below report abilities the terminal is not known to have.
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), envp);
  PictureSetup setup;
  // Tested from the most colours to the fewest, because the first match wins. SymbolColors::none
  // is not chosen here.
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT)) {
    setup.colors = SymbolColors::truecolor;
  } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256)) {
    setup.colors = SymbolColors::indexed240;
  } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_16)) {
    setup.colors = SymbolColors::indexed16;
  } else {
    setup.colors = SymbolColors::indexed8;
  }

  // A recognised value wins even inside a multiplexer; any other value is ignored and detection
  // goes on. If no branch applies, the mode keeps PictureSetup's default, symbols.
  const std::string_view forced = env_value(envp, "RAVOLIIGA_PICTURES");
  if (forced == "symbols") {
    setup.mode = PictureMode::symbols;
  } else if (forced == "sixels" || forced == "sixel") {
    setup.mode = PictureMode::sixels;
  } else if (forced == "kitty") {
    setup.mode = PictureMode::kitty;
  } else if (forced == "iterm2") {
    setup.mode = PictureMode::iterm2;
  } else if (inside_multiplexer(envp)) {
    setup.mode = PictureMode::symbols;
  } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
    setup.mode = PictureMode::kitty;
  } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
    setup.mode = PictureMode::sixels;
  } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) {
    setup.mode = PictureMode::iterm2;
  }
  chafa_term_info_unref(info);
  return setup;
}

PictureArea fit_picture(int term_cols, int term_rows, int cell_width, int cell_height) {
  PictureArea area;
  area.cell_width = cell_width > 0 ? cell_width : 8;
  area.cell_height = cell_height > 0 ? cell_height : 16;
  gint w = std::max(term_cols, 1);
  gint h = std::max(term_rows, 1);
  const gfloat font_ratio =
      static_cast<gfloat>(area.cell_width) / static_cast<gfloat>(area.cell_height);
  // w and h go in as the space available and come out as the size to use. TRUE lets a small
  // picture grow to fill the space, FALSE forbids distorting it; the font ratio, 0.5 for cells of
  // 8 x 16, corrects for cells that are not square.
  chafa_calc_canvas_geometry(Picture::kWidth, Picture::kHeight, &w, &h, font_ratio, TRUE, FALSE);
  area.cols = std::clamp<int>(w, 1, std::max(term_cols, 1));
  area.rows = std::clamp<int>(h, 1, std::max(term_rows, 1));
  // Integer division puts an odd spare cell on the right or at the bottom: 71 columns used out of
  // 80 leave 9, so left is 4.
  area.left = (term_cols - area.cols) / 2;
  area.top = (term_rows - area.rows) / 2;
  return area;
}

std::string render_picture(const Picture& picture,
                           const PictureSetup& setup,
                           const PictureArea& area) {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, area.cols, area.rows);
  chafa_canvas_config_set_cell_geometry(config, area.cell_width, area.cell_height);
  // Stays null for the pixel protocols, which need no symbol map; the cleanup at the end tests for
  // that.
  ChafaSymbolMap* symbols = nullptr;
  switch (setup.mode) {
    case PictureMode::symbols: {
      chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
      ChafaCanvasMode canvas_mode = CHAFA_CANVAS_MODE_INDEXED_16;
      switch (setup.colors) {
        case SymbolColors::truecolor:
          canvas_mode = CHAFA_CANVAS_MODE_TRUECOLOR;
          break;
        case SymbolColors::indexed240:
          canvas_mode = CHAFA_CANVAS_MODE_INDEXED_240;
          break;
        case SymbolColors::indexed16:
          canvas_mode = CHAFA_CANVAS_MODE_INDEXED_16;
          break;
        case SymbolColors::indexed8:
          canvas_mode = CHAFA_CANVAS_MODE_INDEXED_8;
          break;
        case SymbolColors::none:
          canvas_mode = CHAFA_CANVAS_MODE_FGBG;
          break;
      }
      chafa_canvas_config_set_canvas_mode(config, canvas_mode);
      // Dithering helps a 16-colour picture; with 240 colours it only adds noise.
      if (setup.colors == SymbolColors::indexed16 || setup.colors == SymbolColors::indexed8 ||
          setup.colors == SymbolColors::none) {
        chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_ORDERED);
      }
      // Block elements are in every terminal font; sextants and braille often are not.
      symbols = chafa_symbol_map_new();
      chafa_symbol_map_add_by_tags(
          symbols, static_cast<ChafaSymbolTags>(
                       (locale_is_latin1() ? CHAFA_SYMBOL_TAG_ASCII : CHAFA_SYMBOL_TAG_BLOCK) |
                       CHAFA_SYMBOL_TAG_SPACE));
      // Removal has to follow the addition, as it takes out those of the symbols just added that
      // chafa also tags as bad.
      chafa_symbol_map_remove_by_tags(symbols, CHAFA_SYMBOL_TAG_BAD);
      chafa_canvas_config_set_symbol_map(config, symbols);
      break;
    }
    case PictureMode::sixels:
      chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SIXELS);
      break;
    case PictureMode::kitty:
      chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_KITTY);
      break;
    case PictureMode::iterm2:
      chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_ITERM2);
      break;
  }

  ChafaCanvas* canvas = chafa_canvas_new(config);
  const std::vector<std::uint8_t> rgb = picture.to_rgb();
  // The last argument is the length of a row in bytes: three per pixel, without padding.
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, rgb.data(), Picture::kWidth,
                               Picture::kHeight, Picture::kWidth * 3);
  ChafaTermInfo* info = make_term_info();
  GString* printed = chafa_canvas_print(canvas, info);
  const std::string_view text(printed->str, printed->len);

  std::string out;
  // An estimate to avoid regrowing: 12 bytes for each row's cursor position, of which
  // "\033[25;80H" uses 8, and 16 for the ending.
  out.reserve(text.size() + static_cast<size_t>(area.rows) * 12 + 16);
  // The area counts from 0 and the terminal from 1: top 0, left 4 and row 0 give "\033[1;5H".
  auto place = [&](int row) {
    out += "\033[";
    out += std::to_string(area.top + row + 1);
    out += ';';
    out += std::to_string(area.left + 1);
    out += 'H';
  };
  if (setup.mode == PictureMode::symbols) {
    // Rows come joined by newlines; each one goes to its own place.
    size_t start = 0;
    int row = 0;
    // Using <= together with start = end + 1 handles a last row that has no newline: for "ab\ncd"
    // start goes 0, 3, 6, and 6 is past the size of 5. The row limit keeps surplus lines from
    // being placed below the area.
    while (start <= text.size() && row < area.rows) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        end = text.size();
      }
      place(row);
      out.append(text.substr(start, end - start));
      ++row;
      start = end + 1;
    }
  } else {
    // A pixel protocol sends one image that covers the whole area, so a single position at its top
    // left cell is enough.
    place(0);
    out.append(text);
  }
  out += "\033[0m";

  // text points into this buffer, so it may be freed only after the last append from it.
  g_string_free(printed, TRUE);
  chafa_term_info_unref(info);
  chafa_canvas_unref(canvas);
  if (symbols != nullptr) {
    chafa_symbol_map_unref(symbols);
  }
  chafa_canvas_config_unref(config);
  return out;
}

}  // namespace rl::term
