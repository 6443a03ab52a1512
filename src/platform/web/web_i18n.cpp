// The catalogue's lookup in the page, whose C library has no gettext: the same compiled
// catalogue as the terminal's (the native build's locale/en/LC_MESSAGES/ravoliiga.mo, in the
// program's memory file system under /locale), read by MoCatalogue. A message the catalogue
// does not have is shown as it is written, as gettext shows it.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/i18n.h"
#include "platform/web/mo_catalogue.h"

namespace rl::i18n_detail {

namespace {
std::unique_ptr<web::MoCatalogue> catalogue;
}  // namespace

bool use_catalogue(const std::filesystem::path& folder) {
  std::ifstream in(folder / "en" / "LC_MESSAGES" / (std::string(kDomain) + ".mo"),
                   std::ios::binary);
  if (!in) {
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    catalogue = std::make_unique<web::MoCatalogue>(std::move(bytes));
  } catch (const web::CatalogueError&) {
    return false;
  }
  return true;
}

const char* translate(const char* msgid) {
  const char* found = catalogue && msgid[0] != '\0' ? catalogue->find(msgid) : nullptr;
  return found != nullptr ? found : msgid;
}

const char* translate_plural(const char* singular, const char* plural, unsigned long n) {
  const char* found = catalogue ? catalogue->find_plural(singular, n) : nullptr;
  return found != nullptr ? found : (n == 1 ? singular : plural);
}

}  // namespace rl::i18n_detail
