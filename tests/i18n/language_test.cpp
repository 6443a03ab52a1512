// The language's choice from the environment, the catalogue's lookup and the messages taken
// apart for their arguments.
#include <gtest/gtest.h>
#include <libintl.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/i18n.h"

namespace rl {
namespace {

// Sets the locale variables for one case and puts back what was there.
class Environment {
 public:
  // The four variables are cleared first, so that a case sees only what it names itself. The names
  // in values must be among these four, as the destructor clears no others.
  explicit Environment(const std::map<std::string, std::string>& values) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      if (const char* old = std::getenv(name)) {
        // The value is copied before unsetenv, after which the pointer from getenv may no longer
        // hold.
        saved_[name] = old;
      }
      ::unsetenv(name);
    }
    for (const auto& [name, value] : values) {
      ::setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~Environment() {
    // Clearing comes before the old values return: a variable that the case set but that was unset
    // before has no entry in saved_ and would otherwise stay behind.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      ::unsetenv(name);
    }
    for (const auto& [name, value] : saved_) {
      ::setenv(name.c_str(), value.c_str(), 1);
    }
  }

 private:
  std::map<std::string, std::string> saved_;
};

TEST(I18nLanguage, FollowsTheEnvironmentAsGettextDoes) {
  struct Case {
    std::map<std::string, std::string> env;
    Language expected;
  };
  // C.UTF-8 lets LANGUAGE decide, while plain C, POSIX and no locale at all give Finnish even when
  // it says "en". Empty entries are passed over, so "de::en" comes to English, and an empty
  // LANGUAGE leaves the choice to LANG.
  const Case cases[] = {
      {{}, Language::finnish},
      {{{"LANG", "fi_FI.UTF-8"}}, Language::finnish},
      {{{"LANG", "C.UTF-8"}}, Language::finnish},
      {{{"LANG", "en_GB.UTF-8"}}, Language::english},
      {{{"LANG", "en"}}, Language::english},
      {{{"LANG", "de_DE.UTF-8"}}, Language::finnish},
      // LC_ALL before LC_MESSAGES before LANG.
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fi_FI.UTF-8"}}, Language::finnish},
      {{{"LANG", "fi_FI.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::english},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "fi_FI.UTF-8"}}, Language::finnish},
      {{{"LC_ALL", "en_IE.UTF-8"}, {"LANG", "fi_FI.UTF-8"}}, Language::english},
      // LANGUAGE: its first entry that is Finnish or English, unless the locale is C.
      {{{"LANG", "fi_FI.UTF-8"}, {"LANGUAGE", "en_GB:fi"}}, Language::english},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sv:fi:en"}}, Language::finnish},
      {{{"LANG", "fi_FI.UTF-8"}, {"LANGUAGE", "de:sv"}}, Language::finnish},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de::en"}}, Language::english},
      {{{"LANG", "C"}, {"LANGUAGE", "en"}}, Language::finnish},
      {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "en"}}, Language::finnish},
      {{{"LANGUAGE", "en"}}, Language::finnish},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, Language::english},
  };
  for (const Case& c : cases) {
    // The object needs a name to live to the end of the round; its destructor then puts the
    // variables back before the next case.
    const Environment env(c.env);
    std::string described;
    for (const auto& [name, value] : c.env) {
      described += name + "=" + value + " ";
    }
    EXPECT_EQ(language_from_environment(), c.expected) << described;
  }
}

TEST(I18nLanguage, TheOptionTakesFiOrEn) {
  EXPECT_EQ(parse_language("fi"), Language::finnish);
  EXPECT_EQ(parse_language("en"), Language::english);
  // The match is exact: capitals, a country part or a single letter give nullopt, not a default
  // language.
  for (const char* bad : {"", "EN", "en_US", "english", "sv", "f"}) {
    EXPECT_EQ(parse_language(bad), std::nullopt) << bad;
  }
}

TEST(I18nMessage, PartsInTheOrderOfTheText) {
  // Indexes count from 0, so %2$s becomes 1. The plain %s have a counter of their own that the
  // numbered ones do not move: the first takes 0, the second 1. A "%%" closes its text part, which
  // is why " ja 100%" and " " come as two and the parts add up to 8.
  const auto parts = message_parts("%2$s voitti%1$sottelun, %s ja 100%% %s");
  ASSERT_EQ(parts.size(), 8u);
  EXPECT_EQ(parts[0].index, 1);
  EXPECT_EQ(parts[1].text, " voitti");
  EXPECT_EQ(parts[2].index, 0);
  EXPECT_EQ(parts[3].text, "ottelun, ");
  EXPECT_EQ(parts[4].index, 0);  // "%s" counts on its own
  EXPECT_EQ(parts[5].text, " ja 100%");
  EXPECT_EQ(parts[6].text, " ");
  EXPECT_EQ(parts[7].index, 1);
  // A '%' that starts no argument is text.
  EXPECT_EQ(format_message("50% %3 %$s %1$", {"x"}), "50% %3 %$s %1$");
  EXPECT_EQ(format_message("%2$s beat %1$s", {"Ilves", "Tappara"}), "Tappara beat Ilves");
  // There is no ninth argument, so %9$s prints nothing and the blank before it stays.
  EXPECT_EQ(format_message("%1$s-%1$s %9$s", {"A"}), "A-A ");
}

TEST(I18nAnswers, YesAndNoFollowTheLanguage) {
  ASSERT_TRUE(set_language(Language::finnish));
  EXPECT_TRUE(is_yes("k"));
  EXPECT_TRUE(is_no("e"));
  EXPECT_FALSE(is_yes("y"));
  EXPECT_FALSE(is_no("n"));
  ASSERT_TRUE(set_language(Language::english));
  EXPECT_TRUE(is_yes("y"));
  // English takes the Finnish "k" and "e" beside its own letters; Finnish does not take "y" and
  // "n".
  EXPECT_TRUE(is_yes("k"));
  EXPECT_TRUE(is_no("n"));
  EXPECT_TRUE(is_no("e"));
  for (const char* other : {"", "Y", "yes", "K", "1", "kyllä"}) {
    EXPECT_FALSE(is_yes(other)) << other;
  }
  set_language(Language::finnish);
}

TEST(I18nCatalogue, FoundInTheBuildTreeAndBesideTheBinary) {
  const auto found = find_catalogue(locale_folders());
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(std::filesystem::exists(*found / "en" / "LC_MESSAGES" / "ravoliiga.mo"));
  const auto installed = std::filesystem::temp_directory_path() / "ravoliiga_locale_test";
  // Clears what an interrupted run may have left, since the next line expects to find no catalogue
  // there.
  std::filesystem::remove_all(installed);
  EXPECT_EQ(find_catalogue({installed / "share" / "locale"}), std::nullopt);
  std::filesystem::create_directories(installed / "share" / "locale" / "en" / "LC_MESSAGES");
  std::filesystem::copy_file(
      *found / "en" / "LC_MESSAGES" / "ravoliiga.mo",
      installed / "share" / "locale" / "en" / "LC_MESSAGES" / "ravoliiga.mo");
  // A folder without a catalogue is passed over, and the result is the folder above "en", not the
  // file.
  EXPECT_EQ(find_catalogue({"/nonexistent", installed / "share" / "locale"}),
            installed / "share" / "locale");
  std::filesystem::remove_all(installed);
  // Without a catalogue English is refused and the texts stay Finnish.
  EXPECT_FALSE(set_language(Language::english, {"/nonexistent"}));
  EXPECT_EQ(current_language(), Language::finnish);
}

TEST(I18nCatalogue, EnglishTextsComeFromTheCatalogueUnderAnyLocale) {
  // The C locale alone would make gettext pass LANGUAGE by; the game still gets English.
  for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "fi_FI.UTF-8"}) {
    const Environment env(std::map<std::string, std::string>{{"LANG", locale}});
    // Reads the variables that Environment has just set, so it must come after it. For a locale
    // the system lacks the call changes nothing, and the round goes on under the locale already in
    // force.
    std::setlocale(LC_ALL, "");
    ASSERT_TRUE(set_language(Language::english)) << locale;
    EXPECT_STREQ(tr("Returnia..."), "Press RETURN...") << locale;
    EXPECT_STREQ(tr(""), "");
    // A view of a whole literal is translated, a view of a part of one is not.
    const std::string_view whole = "Returnia...";
    EXPECT_EQ(tr(whole), "Press RETURN...");
    // The 11 characters are the same, but a fourth dot follows them instead of the ending zero, so
    // the text comes back as it was.
    EXPECT_EQ(tr(std::string_view("Returnia....").substr(0, 11)), "Returnia...");
    set_language(Language::finnish);
    EXPECT_STREQ(tr("Returnia..."), "Returnia...") << locale;
  }
  // Environment puts back the variables but not the locale that setlocale chose; "C" is the one a
  // program starts in.
  std::setlocale(LC_ALL, "C");
}

TEST(I18nCatalogue, CountsTakeTheirForm) {
  ASSERT_TRUE(set_language(Language::finnish));
  const char* text = "Mies on poissa %1$s viikkoa.";
  EXPECT_STREQ(trn(text, text, 1), text);
  EXPECT_STREQ(trn(text, text, 3), text);
  set_language(Language::english);
  // trn picks the form by the count, 1 against 0 and 3, and leaves %1$s in the text to be filled
  // in afterwards.
  EXPECT_STREQ(trn(text, text, 1), "The man is out for%1$sweek.");
  EXPECT_STREQ(trn(text, text, 3), "The man is out for%1$sweeks.");
  EXPECT_STREQ(trn(text, text, 0), "The man is out for%1$sweeks.");
  set_language(Language::finnish);
}

}  // namespace
}  // namespace rl
