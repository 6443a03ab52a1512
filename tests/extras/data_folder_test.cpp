/*
 * Checks how the game finds its data folder, picks a save path, makes the folder and sets an old
 * save aside. The first two are plain functions of their arguments, so tables of cases cover them
 * and the paths in them need not exist. The rest changes the disk and runs in TempFolder, which
 * gives a test its own directory and clears it afterwards. Failures there are expected as
 * DataFolderError.
 */
#include "extras/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rl {
namespace {

namespace fs = std::filesystem;

// The process id and the test name make the path unique, so tests running at the same time don't
// share a folder. SetUp still clears it first, in case an earlier process with the same id left
// one behind.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("ravoliiga-folder-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    // A test may have taken the write permission from root_, and entries of an unwritable folder
    // can't be removed. This has to come before remove_all, and it also runs when a test ends
    // early by a skip or a failure.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static std::string read(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
  }
  // The mask drops the file type bits that st_mode also carries, so the result compares directly
  // with octal values such as 0700.
  static unsigned mode(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
  }
  fs::path root_;
};

TEST(DataFolder, FromTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> folder;
  };
  // A null pointer stands for an unset variable, and an empty text gives the same result. With no
  // absolute path in either value there is no folder at all, rather than one relative to the
  // working directory.
  const std::vector<Case> cases{
      {"/x/data", "/home/p", fs::path("/x/data/ravoliiga")},
      {nullptr, "/home/p", fs::path("/home/p/.local/share/ravoliiga")},
      {"", "/home/p", fs::path("/home/p/.local/share/ravoliiga")},
      // A relative XDG_DATA_HOME is to be ignored.
      {"data", "/home/p", fs::path("/home/p/.local/share/ravoliiga")},
      {nullptr, nullptr, std::nullopt},
      {"rel", "also-rel", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data_folder(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(DataFolder, WhichSaveTheGameKeeps) {
  const fs::path folder("/d/ravoliiga");
  struct Case {
    std::optional<std::string> given;
    bool no_save;
    bool at_terminal;
    std::optional<fs::path> folder;
    std::optional<fs::path> path;
    bool is_default;
  };
  const std::vector<Case> cases{
      // At a terminal: the default file, unless --save or --no-save says otherwise.
      {std::nullopt, false, true, folder, folder / "save.json", true},
      {"mine.json", false, true, folder, fs::path("mine.json"), false},
      {std::nullopt, true, true, folder, std::nullopt, false},
      // Pipes: only --save.
      {std::nullopt, false, false, folder, std::nullopt, false},
      {"mine.json", false, false, folder, fs::path("mine.json"), false},
      // No folder to be found: nothing.
      {std::nullopt, false, true, std::nullopt, std::nullopt, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const SaveChoice got = choose_save(c.given, c.no_save, c.at_terminal, c.folder);
    EXPECT_EQ(got.path, c.path) << "case " << i;
    EXPECT_EQ(got.is_default, c.is_default) << "case " << i;
  }
}

TEST_F(TempFolder, FolderAndItsMissingParentsAreTheOwnersAlone) {
  const fs::path folder = root_ / "share" / "ravoliiga";
  make_private_folder(folder);
  // Under the common umask 022 a plainly created directory would get 0755, so the check covers the
  // new parent as well as the last level.
  EXPECT_EQ(mode(root_ / "share"), 0700u);
  EXPECT_EQ(mode(folder), 0700u);
  // One that is there keeps its permissions.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  make_private_folder(folder);
  // 0700 for the owner plus 0040 and 0010 for the group's read and execute make 0750.
  EXPECT_EQ(mode(folder), 0750u);
}

TEST_F(TempFolder, AFolderThatCannotBeMadeIsNamed) {
  // A regular file takes the parent's name, so no directory can be made below it.
  write(root_ / "share", "a file where the folder should be");
  try {
    make_private_folder(root_ / "share" / "ravoliiga");
    FAIL() << "no error";
  } catch (const DataFolderError& e) {
    EXPECT_NE(std::string(e.what()).find((root_ / "share").string()), std::string::npos)
        << e.what();
  }
}

TEST_F(TempFolder, KeptAsideUnderItsDateAndNeverOverAnother) {
  // tm counts years from 1900 and months from 0. mktime reads the fields as local time, and
  // tm_isdst = -1 lets it work out daylight saving, so the expected 2105 doesn't depend on the
  // machine's time zone.
  std::tm when{};
  when.tm_year = 2027 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 21;
  when.tm_min = 5;
  when.tm_isdst = -1;
  const std::time_t t = std::mktime(&when);

  const fs::path save = root_ / "save.json";
  write(save, "first");
  EXPECT_EQ(keep_aside(save, t), root_ / "save-2027-01-02-2105.json");
  EXPECT_FALSE(fs::exists(save));
  // The same minute again, twice: new names, the older files untouched.
  write(save, "second");
  EXPECT_EQ(keep_aside(save, t), root_ / "save-2027-01-02-2105-2.json");
  write(save, "third");
  EXPECT_EQ(keep_aside(save, t), root_ / "save-2027-01-02-2105-3.json");
  EXPECT_EQ(read(root_ / "save-2027-01-02-2105.json"), "first");
  EXPECT_EQ(read(root_ / "save-2027-01-02-2105-2.json"), "second");
  EXPECT_EQ(read(root_ / "save-2027-01-02-2105-3.json"), "third");
}

TEST_F(TempFolder, AFileThatCannotBeMovedStaysWhereItIs) {
  const fs::path save = root_ / "save.json";
  write(save, "kept");
  // Renaming a file needs write permission on its folder, not on the file itself. Root isn't bound
  // by these bits, hence the check that follows.
  fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(root_.c_str(), W_OK) == 0) {
    GTEST_SKIP() << "the folder stays writable (run as root)";
  }
  EXPECT_THROW(keep_aside(save, 0), DataFolderError);
  fs::permissions(root_, fs::perms::owner_all);
  EXPECT_EQ(read(save), "kept");
}

}  // namespace
}  // namespace rl
