/*
 * Picks the language of the texts and fills arguments into messages. The environment or a short
 * code yields a Language; set_language then looks for the English catalogue, hands its folder to
 * use_catalogue and raises the shared flag i18n_detail::english, which tr, trn, is_yes and is_no
 * consult. The message functions don't depend on that flag: both collect what
 * for_each_message_part hands them.
 */
#include "platform/i18n.h"

#include <cstdlib>
#include <system_error>

#ifndef RAVOLIIGA_BUILD_LOCALE_DIR
#define RAVOLIIGA_BUILD_LOCALE_DIR "locale"
#endif

namespace rl {

namespace {

// An unset variable and one set to nothing both come out empty, so the next one in line is tried
// in either case.
std::string_view env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

std::optional<Language> language_of(std::string_view name) {
  if (name.starts_with("en")) {
    return Language::english;
  }
  if (name.starts_with("fi")) {
    return Language::finnish;
  }
  return std::nullopt;
}

}  // namespace

Language language_from_environment() {
  std::string_view locale = env("LC_ALL");
  if (locale.empty()) {
    locale = env("LC_MESSAGES");
  }
  if (locale.empty()) {
    locale = env("LANG");
  }
  // gettext passes LANGUAGE by under the C locale; otherwise its first language that has a
  // catalogue wins, and Finnish needs none.
  if (!locale.empty() && locale != "C" && locale != "POSIX") {
    // With "sv:en", "sv" matches no language and is dropped, then "en" returns English. The last
    // entry has no colon, so substr with npos takes all that is left.
    std::string_view list = env("LANGUAGE");
    while (!list.empty()) {
      const size_t colon = list.find(':');
      if (const auto language = language_of(list.substr(0, colon))) {
        return *language;
      }
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  return language_of(locale).value_or(Language::finnish);
}

std::optional<Language> parse_language(std::string_view name) {
  if (name == "fi") {
    return Language::finnish;
  }
  if (name == "en") {
    return Language::english;
  }
  return std::nullopt;
}

std::string_view language_code(Language language) {
  return language == Language::english ? "en" : "fi";
}

std::vector<std::filesystem::path> locale_folders() {
  std::vector<std::filesystem::path> folders;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    folders.push_back(exe.parent_path().parent_path() / "share" / "locale");
  }
  folders.emplace_back(RAVOLIIGA_BUILD_LOCALE_DIR);
  return folders;
}

std::optional<std::filesystem::path> find_catalogue(
    const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(
            folder / "en" / "LC_MESSAGES" / (std::string(i18n_detail::kDomain) + ".mo"), ec)) {
      // The locale folder itself, not the .mo file: bindtextdomain adds the language and category
      // below it.
      return folder;
    }
  }
  return std::nullopt;
}

bool set_language(Language language, const std::vector<std::filesystem::path>& folders) {
  // Cleared first, so both failure returns leave the texts Finnish; raised only once the catalogue
  // is in use, because tr asks it as soon as the flag is set.
  i18n_detail::english = false;
  if (language == Language::finnish) {
    return true;
  }
  const auto folder = find_catalogue(folders);
  if (!folder) {
    return false;
  }
  if (!i18n_detail::use_catalogue(*folder)) {
    return false;
  }
  i18n_detail::english = true;
  return true;
}

bool is_yes(std::string_view answer) {
  return answer == "k" || (i18n_detail::english && answer == "y");
}

bool is_no(std::string_view answer) {
  return answer == "e" || (i18n_detail::english && answer == "n");
}

std::vector<MessagePart> message_parts(std::string_view message) {
  // The text parts are views into message, which must outlive the returned list.
  std::vector<MessagePart> parts;
  for_each_message_part(message, [&parts](const MessagePart& part) { parts.push_back(part); });
  return parts;
}

std::string format_message(std::string_view message, std::initializer_list<std::string_view> args) {
  std::string out;
  for_each_message_part(message, [&](const MessagePart& part) {
    if (part.index < 0) {
      // "%2$s-%1$s" with "a" and "b" gives "b-a"; an index past the arguments adds nothing.
      out += part.text;
    } else if (static_cast<size_t>(part.index) < args.size()) {
      out += args.begin()[part.index];
    }
  });
  return out;
}

}  // namespace rl
