// The page's reader of compiled catalogues (platform/web/mo_catalogue) against the C
// library's gettext, natively, on the same files: every message of po/en.po and its plural
// forms, the plural rules of other languages' headers, and bytes that are no catalogue.
#include "platform/web/mo_catalogue.h"

#include <gtest/gtest.h>
#include <libintl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/i18n.h"

namespace rl::web {
namespace {

const std::filesystem::path kLocale = RAVOLIIGA_BUILD_LOCALE_DIR;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A message of a .po file: its text, its plural (empty when it has none), and whether msgfmt
// compiles it (a translation given, not marked fuzzy).
struct PoMessage {
  std::string id;
  std::string plural;
  bool compiled = false;
};

// The text of a quoted .po string, its escapes undone.
std::string unquote(std::string_view quoted) {
  std::string text;
  const size_t first = quoted.find('"');
  const size_t last = quoted.rfind('"');
  for (size_t i = first + 1; i < last; ++i) {
    if (quoted[i] == '\\' && i + 1 < last) {
      const char c = quoted[++i];
      text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      text += quoted[i];
    }
  }
  return text;
}

std::vector<PoMessage> po_messages(const std::filesystem::path& path) {
  std::vector<PoMessage> messages;
  std::ifstream in(path);
  std::string line;
  std::string* field = nullptr;
  std::string translation;
  bool fuzzy = false;
  const auto end_message = [&] {
    if (!messages.empty()) {
      messages.back().compiled = !translation.empty() && !fuzzy;
    }
  };
  while (std::getline(in, line)) {
    if (line.starts_with("#,")) {
      fuzzy = line.find("fuzzy") != std::string::npos;
    } else if (line.starts_with("msgid ")) {
      end_message();
      messages.emplace_back();
      translation.clear();
      field = &messages.back().id;
      *field = unquote(line);
    } else if (line.starts_with("msgid_plural ")) {
      field = &messages.back().plural;
      *field = unquote(line);
    } else if (line.starts_with("msgstr")) {
      field = &translation;
      translation += unquote(line);
    } else if (line.starts_with("\"") && field != nullptr) {
      *field += unquote(line);
    } else if (line.empty()) {
      end_message();
      fuzzy = false;
      field = nullptr;
    }
  }
  end_message();
  return messages;
}

// The counts a plural is asked for: the first thousand, and around the large ones.
std::vector<unsigned long> counts() {
  std::vector<unsigned long> n;
  for (unsigned long i = 0; i <= 1000; ++i) {
    n.push_back(i);
  }
  for (unsigned long i : {10001ul, 100011ul, 1000000ul, 4294967295ul, 4294967296ul}) {
    n.push_back(i);
  }
  return n;
}

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(set_language(Language::english, {kLocale})); }
  void TearDown() override { set_language(Language::finnish); }
};

TEST_F(CatalogueTest, GivesEveryMessageOfEnPoAsGettextGivesIt) {
  const MoCatalogue catalogue(read_file(kLocale / "en" / "LC_MESSAGES" / "ravoliiga.mo"));
  size_t compiled = 0;
  size_t plurals = 0;
  for (const PoMessage& m : po_messages(RAVOLIIGA_SOURCE_DIR "/po/en.po")) {
    if (m.id.empty()) {
      continue;  // the header
    }
    const char* mine = catalogue.find(m.id);
    EXPECT_EQ(mine != nullptr, m.compiled) << m.id;
    EXPECT_STREQ(mine != nullptr ? mine : m.id.c_str(), i18n_detail::translate(m.id.c_str()))
        << m.id;
    compiled += m.compiled ? 1 : 0;
    if (m.plural.empty()) {
      continue;
    }
    ++plurals;
    for (const unsigned long n : counts()) {
      const char* form = catalogue.find_plural(m.id, n);
      EXPECT_STREQ(form != nullptr ? form : (n == 1 ? m.id : m.plural).c_str(),
                   i18n_detail::translate_plural(m.id.c_str(), m.plural.c_str(), n))
          << m.id << " for " << n;
    }
  }
  // The catalogue holds these and its header, nothing else.
  EXPECT_EQ(catalogue.size(), compiled + 1);
  EXPECT_GT(compiled, 500u);
  EXPECT_GE(plurals, 8u);
  EXPECT_EQ(catalogue.find("no message of the game"), nullptr);
  EXPECT_EQ(catalogue.find_plural("no message of the game", 2), nullptr);
}

TEST_F(CatalogueTest, ValuesPluralRulesAsGettextDoes) {
  // Rules of other languages' catalogues, and one that chooses beyond its last form (gettext
  // then takes the first).
  const std::vector<std::pair<std::string, int>> rules = {
      {"nplurals=2; plural=(n != 1);", 2},
      {"nplurals=1; plural=0;", 1},
      {"nplurals=2; plural=(n > 1);", 2},
      {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 3},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : "
       "2);",
       3},
      {"nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);", 4},
      {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
       "n%100>=11 ? 4 : 5);",
       6},
      {"nplurals=3; plural=!(n%7) + (n/3)*2 - n%4 > 5 - !n;", 3},
      {"nplurals=2; plural=n;", 2},
  };
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ravoliiga-rules-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "en" / "LC_MESSAGES");
  for (size_t r = 0; r < rules.size(); ++r) {
    const auto& [rule, forms] = rules[r];
    // A catalogue of its own for each rule: gettext keeps a domain's catalogue once read.
    const std::string domain = "ravoliiga-rule-" + std::to_string(r);
    const std::filesystem::path po = folder / (domain + ".po");
    const std::filesystem::path mo = folder / "en" / "LC_MESSAGES" / (domain + ".mo");
    {
      std::ofstream out(po);
      out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: "
          << rule << "\\n\"\n\nmsgid \"yksi\"\nmsgid_plural \"monta\"\n";
      for (int f = 0; f < forms; ++f) {
        out << "msgstr[" << f << "] \"form " << f << "\"\n";
      }
    }
    const std::string command =
        std::string(RAVOLIIGA_MSGFMT) + " -o '" + mo.string() + "' '" + po.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const MoCatalogue catalogue(read_file(mo));
    ::bindtextdomain(domain.c_str(), folder.c_str());
    ::bind_textdomain_codeset(domain.c_str(), "UTF-8");
    for (const unsigned long n : counts()) {
      const char* form = catalogue.find_plural("yksi", n);
      ASSERT_NE(form, nullptr);
      EXPECT_STREQ(form, ::dngettext(domain.c_str(), "yksi", "monta", n)) << rule << " for " << n;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(MoCatalogue, RefusesBytesThatAreNoCatalogue) {
  const std::string good = read_file(kLocale / "en" / "LC_MESSAGES" / "ravoliiga.mo");
  ASSERT_GT(good.size(), 100u);
  std::string text_outside = good;
  text_outside[28] = '\xff';  // the first original's offset, far beyond the file
  text_outside[29] = '\xff';
  text_outside[30] = '\xff';
  text_outside[31] = '\x7f';
  std::string wrong_magic = good;
  wrong_magic[0] = 'x';
  const std::string cases[] = {"",
                               "\xde\x12\x04\x95",
                               wrong_magic,
                               good.substr(0, 24),
                               good.substr(0, good.size() - 1),
                               text_outside};
  for (const std::string& bytes : cases) {
    EXPECT_THROW(MoCatalogue{bytes}, CatalogueError) << bytes.size() << " bytes";
  }
  EXPECT_NO_THROW(MoCatalogue{good});
}

TEST(MoCatalogue, RefusesARuleItCannotRead) {
  for (const char* rule : {"", "n +", "(n", "n ? 1", "m", "n != 1)"}) {
    EXPECT_THROW((void)evaluate_plural(rule, 3), CatalogueError) << rule;
  }
  EXPECT_EQ(evaluate_plural(" n%10 == 1 && n%100 != 11 ", 21), 1u);
}

}  // namespace
}  // namespace rl::web
