#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "platform/i18n.h"

// The catalogue's lookup by the C library's gettext (the native build; the page has a reader
// of its own, platform/web/web_i18n.cpp).

namespace rl::i18n_detail {

bool use_catalogue(const std::filesystem::path& folder) {
  // gettext looks in LANGUAGE for the catalogue's language; it reads LANGUAGE only where the
  // messages' locale is not C, and a locale named in the environment may not be installed:
  // C.UTF-8, built into the C library, then stands in for it.
  ::setenv("LANGUAGE", "en", 1);
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages == nullptr || std::string_view(messages) == "C" ||
      std::string_view(messages) == "POSIX") {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  ::bindtextdomain(kDomain, folder.c_str());
  ::bind_textdomain_codeset(kDomain, "UTF-8");
  ::textdomain(kDomain);  // also tells gettext that LANGUAGE changed
  return true;
}

const char* translate(const char* msgid) {
  return msgid[0] == '\0' ? msgid : ::dgettext(kDomain, msgid);
}

const char* translate_plural(const char* singular, const char* plural, unsigned long n) {
  return ::dngettext(kDomain, singular, plural, n);
}

}  // namespace rl::i18n_detail
