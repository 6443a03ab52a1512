#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rl::web {

class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A catalogue compiled by msgfmt (a GNU .mo file), read from its bytes, for a C library that
// has no gettext of its own. It gives what gettext's dgettext and dngettext give for the
// same file: a message's translation, and for a count the form its "Plural-Forms" header
// chooses. The texts are taken as they are stored (msgfmt stores po/en.po's UTF-8).
class MoCatalogue {
 public:
  // Throws CatalogueError for bytes that are no catalogue (a wrong magic number, a table or
  // a text outside the file, a text without its ending NUL, a plural rule it cannot read).
  explicit MoCatalogue(std::string bytes);
  MoCatalogue(const MoCatalogue&) = delete;
  MoCatalogue& operator=(const MoCatalogue&) = delete;

  // The translation, or nullptr when the catalogue has none. For a message with a plural
  // its first form.
  const char* find(std::string_view msgid) const;
  // The form for n of the message whose singular is msgid, or nullptr when there is none.
  const char* find_plural(std::string_view msgid, unsigned long n) const;
  // The number of messages (the header, the message "", among them).
  std::size_t size() const { return translations_.size(); }
  // The form the header's rule chooses for n (0 when it chooses one beyond the last).
  unsigned long plural_index(unsigned long n) const;

 private:
  std::string bytes_;
  // By the message's singular (a plural's original is "singular\0plural").
  std::unordered_map<std::string_view, std::string_view> translations_;
  std::string plural_rule_ = "n != 1";  // gettext's rule when the header gives none
  unsigned long plural_count_ = 2;
};

// The value of a plural rule of a catalogue's header (a C expression of n: numbers, n, ! * /
// % + - < > <= >= == != && || ?: and parentheses) for n. Throws CatalogueError for one it
// cannot read.
unsigned long evaluate_plural(std::string_view rule, unsigned long n);

}  // namespace rl::web
