#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's texts are written in Finnish and shown through GNU gettext: a text is the key of
// its own translation, and the English catalogue (po/en.po, compiled into
// <locale folder>/en/LC_MESSAGES/ravoliiga.mo) gives the English one. Finnish never asks the
// catalogue: the texts are shown as they are written.

// A text marked for the catalogue where it is written (a table of texts), translated with tr
// where it is shown.
#define N_(text) text
// The same for a text that depends on a count: its singular and its plural, as two values
// (translated with trn).
#define NN_(singular, plural) singular, plural

namespace rl {

enum class Language { finnish, english };

// The language the environment asks for, as gettext reads it: LANGUAGE (a list, unless the
// locale is C or POSIX), then the first of LC_ALL, LC_MESSAGES and LANG that is set. English
// for a name that starts with "en", Finnish for every other (and for none).
Language language_from_environment();
// "fi" or "en" (--lang); nothing for any other name.
std::optional<Language> parse_language(std::string_view name);
std::string_view language_code(Language language);

// Where the catalogue is looked for: <prefix>/share/locale beside an installed binary, then
// the build tree's locale folder.
std::vector<std::filesystem::path> locale_folders();
// The first of the folders that holds the game's English catalogue.
std::optional<std::filesystem::path> find_catalogue(
    const std::vector<std::filesystem::path>& folders);

// Sets the language of every text from now on. English needs its catalogue in one of the
// folders; without one the texts stay Finnish and the result is false.
bool set_language(Language language, const std::vector<std::filesystem::path>& folders);
inline bool set_language(Language language) {
  // Finnish, the game's own texts, looks for no catalogue.
  return set_language(language, language == Language::finnish ? std::vector<std::filesystem::path>{}
                                                              : locale_folders());
}

namespace i18n_detail {
inline bool english = false;
inline constexpr const char* kDomain = "ravoliiga";
// The catalogue's lookup, a source file of its own for each build: the C library's gettext
// (platform/i18n_gettext.cpp) natively, a reader of the same compiled catalogue in the page
// (platform/web/web_i18n.cpp). use_catalogue takes the catalogue of the folder that
// find_catalogue chose; false when it cannot be used.
bool use_catalogue(const std::filesystem::path& folder);
const char* translate(const char* msgid);
const char* translate_plural(const char* singular, const char* plural, unsigned long n);
}  // namespace i18n_detail

inline Language current_language() {
  return i18n_detail::english ? Language::english : Language::finnish;
}
inline bool in_english() {
  return i18n_detail::english;
}

// The text in the current language. msgid is a text as written in the sources (a literal or
// a table's entry), which lives as long as the program.
inline const char* tr(const char* msgid) {
  return i18n_detail::english ? i18n_detail::translate(msgid) : msgid;
}
// The same for a table's text held as a view of a whole literal. A view of a part of a
// text (one that does not end where its literal ends) is no message and stays as it is.
inline std::string_view tr(std::string_view msgid) {
  return i18n_detail::english && msgid.data() != nullptr && msgid.data()[msgid.size()] == '\0'
             ? std::string_view(i18n_detail::translate(msgid.data()))
             : msgid;
}
// A text that depends on a count: Finnish has the singular for 1 alone.
inline const char* trn(const char* singular, const char* plural, unsigned long n) {
  return i18n_detail::english ? i18n_detail::translate_plural(singular, plural, n)
                              : (n == 1 ? singular : plural);
}

// The answers of a yes-or-no question: "k" and "e" in Finnish; in English "y" and "n", and
// the Finnish letters as well.
bool is_yes(std::string_view answer);
bool is_no(std::string_view answer);

// A message with arguments ("%1$s", "%2$s", ... in any order, or "%s" one after another;
// "%%" is a percent sign) taken apart in the order of its text: text runs a part each,
// arguments by their index (0-based). Empty text runs are left out.
struct MessagePart {
  std::string_view text;  // a text run, when index < 0
  int index = -1;
};
// The parts one after another, each handed to part (a callable taking a MessagePart), without
// a list of them: a message printed part by part holds nothing that needs a destructor
// while it prints (which the web build's exceptions would wrap every print for).
template <typename Part>
void for_each_message_part(std::string_view message, Part&& part) {
  int next_index = 0;
  size_t run = 0;
  const auto end_run = [&](size_t at) {
    if (at > run) {
      part(MessagePart{message.substr(run, at - run), -1});
    }
  };
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '%' || i + 1 >= message.size()) {
      continue;
    }
    if (message[i + 1] == '%') {
      end_run(i + 1);  // the first '%' ends the run, the second starts the next
      run = i + 2;
      ++i;
      continue;
    }
    size_t j = i + 1;
    int index = 0;
    while (j < message.size() && message[j] >= '0' && message[j] <= '9') {
      index = index * 10 + (message[j] - '0');
      ++j;
    }
    if (j > i + 1 && j + 1 < message.size() && message[j] == '$' && message[j + 1] == 's') {
      end_run(i);
      part(MessagePart{{}, index - 1});
      run = j + 2;
      i = j + 1;
    } else if (j == i + 1 && message[j] == 's') {
      end_run(i);
      part(MessagePart{{}, next_index++});
      run = j + 1;
      i = j;
    }
  }
  end_run(message.size());
}
std::vector<MessagePart> message_parts(std::string_view message);
// The message with its arguments put in.
std::string format_message(std::string_view message, std::initializer_list<std::string_view> args);

}  // namespace rl
