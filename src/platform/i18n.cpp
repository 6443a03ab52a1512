#include "platform/i18n.h"

#include <cstdlib>
#include <system_error>

#ifndef RAVOLIIGA_BUILD_LOCALE_DIR
#define RAVOLIIGA_BUILD_LOCALE_DIR "locale"
#endif

namespace rl {

namespace {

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
      return folder;
    }
  }
  return std::nullopt;
}

bool set_language(Language language, const std::vector<std::filesystem::path>& folders) {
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
  std::vector<MessagePart> parts;
  int next_index = 0;
  size_t run = 0;
  const auto end_run = [&](size_t at) {
    if (at > run) {
      parts.push_back({message.substr(run, at - run), -1});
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
      parts.push_back({{}, index - 1});
      run = j + 2;
      i = j + 1;
    } else if (j == i + 1 && message[j] == 's') {
      end_run(i);
      parts.push_back({{}, next_index++});
      run = j + 1;
      i = j;
    }
  }
  end_run(message.size());
  return parts;
}

std::string format_message(std::string_view message, std::initializer_list<std::string_view> args) {
  std::string out;
  for (const MessagePart& part : message_parts(message)) {
    if (part.index < 0) {
      out += part.text;
    } else if (static_cast<size_t>(part.index) < args.size()) {
      out += args.begin()[part.index];
    }
  }
  return out;
}

}  // namespace rl
