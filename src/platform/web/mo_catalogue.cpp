/*
 * Reads a compiled gettext catalogue from memory and answers lookups of messages and their plural
 * forms. The constructor checks the tables and indexes the texts as views into the bytes it owns,
 * then takes the plural rule from the header entry. A plural lookup evaluates that rule for the
 * count and steps through the stored forms to the one chosen. The rule is kept as text and parsed
 * again on each evaluation, by a recursive-descent reader that computes values while it reads.
 */
#include "platform/web/mo_catalogue.h"

#include <cstring>

namespace rl::web {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// A rule read and valued at once, by descent through C's levels of precedence.
class RuleReader {
 public:
  // The reader keeps only a view of the rule, so the rule's text must outlive it.
  RuleReader(std::string_view rule, unsigned long n) : rule_(rule), n_(n) {}

  // Anything left after a complete expression is an error: "n 1" reads n and then fails at the 1.
  unsigned long whole() {
    const unsigned long value = conditional();
    skip_space();
    if (at_ < rule_.size()) {
      fail();
    }
    return value;
  }

 private:
  [[noreturn]] void fail() const {
    throw CatalogueError("cannot read the plural rule \"" + std::string(rule_) + "\"");
  }
  void skip_space() {
    while (at_ < rule_.size() && (rule_[at_] == ' ' || rule_[at_] == '\t' || rule_[at_] == '\n')) {
      ++at_;
    }
  }
  // Skips spaces, then moves past token if it comes next. On a mismatch only the spaces are
  // consumed, so callers can try one token after another.
  bool take(std::string_view token) {
    skip_space();
    if (rule_.substr(at_, token.size()) != token) {
      return false;
    }
    // "<" is not the start of "<=", nor "!" of "!=".
    if (token.size() == 1 && at_ + 1 < rule_.size() && rule_[at_ + 1] == '=' &&
        (token == "<" || token == ">" || token == "!")) {
      return false;
    }
    at_ += token.size();
    return true;
  }

  // Both branches are read and computed whichever is chosen, since reading is what moves at_ past
  // them. The last branch calls conditional() again, so a ? b : c ? d : e groups to the right as
  // in C.
  unsigned long conditional() {
    const unsigned long test = logical_or();
    if (!take("?")) {
      return test;
    }
    const unsigned long yes = conditional();
    if (!take(":")) {
      fail();
    }
    const unsigned long no = conditional();
    return test != 0 ? yes : no;
  }
  unsigned long logical_or() {
    unsigned long value = logical_and();
    while (take("||")) {
      // Read before the values are combined: C's short cut would leave the right side unread in
      // the rule.
      const unsigned long right = logical_and();
      value = (value != 0 || right != 0) ? 1 : 0;
    }
    return value;
  }
  unsigned long logical_and() {
    unsigned long value = equality();
    while (take("&&")) {
      const unsigned long right = equality();
      value = (value != 0 && right != 0) ? 1 : 0;
    }
    return value;
  }
  // The loop groups from the left and each comparison gives 1 or 0, so 2 == 2 == 1 becomes 1 == 1,
  // which is 1.
  unsigned long equality() {
    unsigned long value = relation();
    for (;;) {
      if (take("==")) {
        value = value == relation() ? 1 : 0;
      } else if (take("!=")) {
        value = value != relation() ? 1 : 0;
      } else {
        return value;
      }
    }
  }
  unsigned long relation() {
    unsigned long value = sum();
    for (;;) {
      if (take("<=")) {
        value = value <= sum() ? 1 : 0;
      } else if (take(">=")) {
        value = value >= sum() ? 1 : 0;
      } else if (take("<")) {
        value = value < sum() ? 1 : 0;
      } else if (take(">")) {
        value = value > sum() ? 1 : 0;
      } else {
        return value;
      }
    }
  }
  // Arithmetic is unsigned and wraps as in C: for n = 1, n - 2 is the largest unsigned long, not
  // -1.
  unsigned long sum() {
    unsigned long value = product();
    for (;;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }
  unsigned long product() {
    unsigned long value = unary();
    for (;;) {
      if (take("*")) {
        value *= unary();
      } else if (take("/") || take("%")) {
        // The operator just taken is the character before at_, which tells the two apart after the
        // shared test.
        const bool divide = rule_[at_ - 1] == '/';
        const unsigned long right = unary();
        // gettext's own evaluator gives 0 where a rule divides by zero.
        value = right == 0 ? 0 : divide ? value / right : value % right;
      } else {
        return value;
      }
    }
  }
  unsigned long unary() {
    if (take("!")) {
      // Applies to the next operand only, so !n % 10 is (!n) % 10.
      return unary() == 0 ? 1 : 0;
    }
    if (take("(")) {
      const unsigned long value = conditional();
      if (!take(")")) {
        fail();
      }
      return value;
    }
    if (take("n")) {
      return n_;
    }
    skip_space();
    // Nothing else can start an operand, so an empty rule or a missing right side ends here.
    if (at_ >= rule_.size() || rule_[at_] < '0' || rule_[at_] > '9') {
      fail();
    }
    unsigned long value = 0;
    while (at_ < rule_.size() && rule_[at_] >= '0' && rule_[at_] <= '9') {
      value = value * 10 + static_cast<unsigned long>(rule_[at_] - '0');
      ++at_;
    }
    return value;
  }

  std::string_view rule_;
  unsigned long n_;
  std::size_t at_ = 0;
};

// The value of a header's field ("Plural-Forms: nplurals=2; plural=(n != 1);").
std::string_view header_field(std::string_view header, std::string_view name) {
  for (std::size_t line = 0; line < header.size();) {
    std::size_t end = header.find('\n', line);
    if (end == std::string_view::npos) {
      end = header.size();
    }
    const std::string_view text = header.substr(line, end - line);
    // The colon must follow the name at once, so a longer field name with the same beginning does
    // not match. The value keeps its leading space.
    if (text.starts_with(name) && text.substr(name.size()).starts_with(":")) {
      return text.substr(name.size() + 1);
    }
    line = end + 1;
  }
  return {};
}

}  // namespace

unsigned long evaluate_plural(std::string_view rule, unsigned long n) {
  return RuleReader(rule, n).whole();
}

// The map's keys and values point into bytes_, so bytes_ must not change once they are built.
MoCatalogue::MoCatalogue(std::string bytes) : bytes_(std::move(bytes)) {
  const auto word = [&](std::size_t at, bool swapped) {
    // Testing at first keeps the subtraction from wrapping below zero.
    if (at > bytes_.size() || bytes_.size() - at < 4) {
      throw CatalogueError("the catalogue ends inside its tables");
    }
    std::uint32_t value;
    // Copied rather than read through a pointer, since the offset comes from the file and may not
    // be aligned.
    std::memcpy(&value, bytes_.data() + at, 4);
    return swapped ? __builtin_bswap32(value) : value;
  };
  const std::uint32_t magic = word(0, false);
  if (magic != kMagic && __builtin_bswap32(magic) != kMagic) {
    throw CatalogueError("not a compiled gettext catalogue (its magic number)");
  }
  // A magic number that matches only when reversed means the file was written in the other byte
  // order; every later word is then reversed too.
  const bool swapped = magic != kMagic;
  // The major revision is the upper half of the word: 0 and 1 are accepted with any minor
  // revision.
  if (word(4, swapped) >> 16 > 1) {
    throw CatalogueError("a catalogue of a format revision that is not known");
  }
  const std::uint32_t count = word(8, swapped);
  const std::uint32_t originals = word(12, swapped);
  const std::uint32_t translated = word(16, swapped);
  // A text of the file: its length and where it starts, from a table's entry; it ends
  // with a NUL that its length leaves out.
  const auto text = [&](std::size_t entry) {
    const std::uint32_t length = word(entry, swapped);
    const std::uint32_t at = word(entry + 4, swapped);
    // length + 1 bytes must remain, for the NUL: with 10 bytes left, a length of 9 fits and 10
    // does not. Lookups rely on this NUL when they return bare pointers.
    if (at > bytes_.size() || bytes_.size() - at <= length || bytes_[at + length] != '\0') {
      throw CatalogueError("a text of the catalogue lies outside the file");
    }
    return std::string_view(bytes_.data() + at, length);
  };
  translations_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Entry i of both tables belongs to the same message, and an entry is 8 bytes: a length and an
    // offset.
    const std::string_view original = text(originals + 8ull * i);
    // The singular of a plural's original "singular\0plural" is the key gettext compares.
    translations_.emplace(original.substr(0, original.find('\0')), text(translated + 8ull * i));
  }
  if (const auto header = translations_.find(""); header != translations_.end()) {
    const std::string_view forms = header_field(header->second, "Plural-Forms");
    const std::size_t count_at = forms.find("nplurals=");
    const std::size_t rule_at =
        forms.find("plural=", count_at == std::string_view::npos ? 0 : count_at + 9);
    // Without both parts the defaults stay: two forms and the rule n != 1.
    if (count_at != std::string_view::npos && rule_at != std::string_view::npos) {
      plural_count_ = 0;
      for (std::size_t i = count_at + 9; i < forms.size() && forms[i] >= '0' && forms[i] <= '9';
           ++i) {
        plural_count_ = plural_count_ * 10 + static_cast<unsigned long>(forms[i] - '0');
      }
      // From " nplurals=2; plural=(n != 1);" this keeps "(n != 1)"; without a semicolon the rule
      // runs to the end of the line.
      std::string_view rule = forms.substr(rule_at + 7);
      rule = rule.substr(0, rule.find(';'));
      plural_rule_ = std::string(rule);
      (void)evaluate_plural(plural_rule_, 1);  // a rule that cannot be read is told now
    }
  }
}

// The pointer is into bytes_ and stays valid as long as the catalogue. For a plural message it
// ends at the first form's own NUL.
const char* MoCatalogue::find(std::string_view msgid) const {
  const auto found = translations_.find(msgid);
  return found == translations_.end() ? nullptr : found->second.data();
}

unsigned long MoCatalogue::plural_index(unsigned long n) const {
  const unsigned long index = evaluate_plural(plural_rule_, n);
  // With two forms, a rule that gives 3 selects form 0. A header count without digits leaves
  // plural_count_ at 0, so each n gets form 0.
  return index < plural_count_ ? index : 0;
}

const char* MoCatalogue::find_plural(std::string_view msgid, unsigned long n) const {
  const auto found = translations_.find(msgid);
  if (found == translations_.end()) {
    return nullptr;
  }
  // The forms one after another, each ended by a NUL.
  std::string_view forms = found->second;
  // Each round drops one form and its NUL: in "day\0days", index 1 finds the NUL at 3, removes 4
  // bytes and leaves "days".
  for (unsigned long index = plural_index(n); index > 0; --index) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) {
      return found->second.data();  // fewer forms than the rule counts: the first, as gettext
    }
    forms.remove_prefix(end + 1);
  }
  return forms.data();
}

}  // namespace rl::web
