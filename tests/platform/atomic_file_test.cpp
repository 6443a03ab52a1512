// A file replaced so that it holds its old content or its new one, never a part of either.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rl {
namespace {

namespace fs = std::filesystem;

// Every test gets its own empty directory, so files() counts only what that test left there.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the name must be a writable array.
    char name[] = "/tmp/ravoliiga-atomic-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file that cannot be opened reads as an empty string, so a match with non-empty text also
  // shows that the file exists.
  std::string read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Counts the direct entries, folders included, without looking inside them.
  size_t files() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions) {
  const fs::path file = dir_ / "game.json";
  replace_file_atomically(file, "first");
  EXPECT_EQ(read(file), "first");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // 0640 differs from the 0600 a new file gets, so the check below can tell kept permissions from
  // fresh ones.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  replace_file_atomically(file, std::string(100000, 'x'));
  EXPECT_EQ(read(file), std::string(100000, 'x'));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(files(), 1u) << "no temporary file is left";
}

TEST_F(AtomicFileTest, AWriteStoppedBeforeTheRenameLeavesThePreviousFileAsItWas) {
  const fs::path file = dir_ / "game.json";
  replace_file_atomically(file, "the previous save");
  struct Stopped {};
  bool new_bytes_were_on_disk = false;
  EXPECT_THROW(replace_file_atomically(file, "the next save",
                                       [&] {
                                         // The new bytes are in a file beside the old one.
                                         for (const auto& e : fs::directory_iterator(dir_)) {
                                           // The old file is visited too and the order is
                                           // unspecified, so one match must survive later
                                           // mismatches.
                                           new_bytes_were_on_disk |=
                                               read(e.path()) == "the next save";
                                         }
                                         throw Stopped{};
                                       }),
               Stopped);
  // Without this check the test would also pass if the callback ran before anything was written.
  EXPECT_TRUE(new_bytes_were_on_disk);
  EXPECT_EQ(read(file), "the previous save");
  EXPECT_EQ(files(), 1u);
}

TEST_F(AtomicFileTest, AFileThatCannotBeWrittenSaysWhyAndLeavesTheOldOneAlone) {
  struct Case {
    fs::path path;
    const char* reason;
  };
  fs::create_directory(dir_ / "a folder");
  const Case cases[] = {
      {dir_ / "missing" / "game.json", "No such file or directory"},
      {dir_ / "a folder", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      replace_file_atomically(c.path, "bytes");
      // Reached only when nothing was thrown; the failure is not fatal, so the next case still
      // runs.
      ADD_FAILURE() << "written";
    } catch (const FileWriteError& e) {
      EXPECT_EQ(e.reason(), c.reason);
      EXPECT_NE(std::string(e.what()).find(c.path.parent_path().string()), std::string::npos);
    }
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "a folder"));
  // The one entry is "a folder" itself: neither a temporary file nor a "missing" directory was
  // left beside it.
  EXPECT_EQ(files(), 1u);
}

// A symbolic link is saved through: the link stays, its target takes the bytes (also
// through a relative link, a chain of two, and one whose target does not exist yet).
TEST_F(AtomicFileTest, ALinkIsWrittenThroughToItsTarget) {
  fs::create_directory(dir_ / "saves");
  const fs::path target = dir_ / "saves" / "game.json";
  replace_file_atomically(target, "old");
  fs::create_symlink("saves/game.json", dir_ / "link.json");
  fs::create_symlink(dir_ / "link.json", dir_ / "chain.json");
  fs::create_symlink("later.json", dir_ / "saves" / "dangling.json");
  replace_file_atomically(dir_ / "link.json", "through the link");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
  EXPECT_EQ(read(target), "through the link");
  replace_file_atomically(dir_ / "chain.json", "through two");
  EXPECT_TRUE(fs::is_symlink(dir_ / "chain.json"));
  EXPECT_EQ(read(target), "through two");
  replace_file_atomically(dir_ / "saves" / "dangling.json", "made");
  EXPECT_TRUE(fs::is_symlink(dir_ / "saves" / "dangling.json"));
  EXPECT_EQ(read(dir_ / "saves" / "later.json"), "made");

  fs::create_symlink("loop.json", dir_ / "loop.json");
  EXPECT_THROW(replace_file_atomically(dir_ / "loop.json", "x"), FileWriteError);
}

// A file that no one may write is left as it is; an existing file keeps its owner and group
// (a save of another user written by root stays that user's).
TEST_F(AtomicFileTest, AReadOnlyFileIsNotReplacedAndTheOwnerStays) {
  const fs::path file = dir_ / "game.json";
  replace_file_atomically(file, "kept");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  try {
    replace_file_atomically(file, "new");
    ADD_FAILURE() << "a read-only file replaced";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.reason(), "the file is read-only");
  }
  EXPECT_EQ(read(file), "kept");
  EXPECT_EQ(files(), 1u);

  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root can give a file to another user";
  }
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  replace_file_atomically(file, "still theirs");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(read(file), "still theirs");
}

// Every name the system takes can be saved to, up to 255 bytes: the temporary file's name
// is cut to fit and told apart from the others cut alike by a hash of the whole name.
TEST_F(AtomicFileTest, NamesOfAnyLengthAreSavedAndTheirTemporaryNamesDiffer) {
  for (const std::size_t length : {1u, 200u, 247u, 248u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const fs::path file = dir_ / std::string(length, 'n');
    replace_file_atomically(file, "bytes");
    EXPECT_EQ(read(file), "bytes");
    EXPECT_LE(temporary_prefix(file).size() + 6, 255u);
    fs::remove(file);
    EXPECT_EQ(files(), 0u);
  }
  EXPECT_NE(temporary_prefix(std::string(250, 'n') + "a"),
            temporary_prefix(std::string(250, 'n') + "b"));
  EXPECT_EQ(temporary_prefix("game.json"), ".game.json.");
}

// The temporaries of one file, and nothing else: not the file, its lock, another file's
// temporaries, or a name that only starts alike.
TEST_F(AtomicFileTest, TheTemporariesOfAFileAreRemovedAndNothingElse) {
  const fs::path file = dir_ / "game.json";
  const std::vector<std::string> stale = {".game.json.AbC123", ".game.json.zzzzzz"};
  const std::vector<std::string> others = {"game.json",          ".game.json.lock",
                                           ".other.json.AbC123", ".game.json.AbC1234",
                                           ".game.json.AbC12-",  ".game.json.x.AbC123"};
  for (const auto& name : stale) {
    std::ofstream(dir_ / name) << "half a save";
  }
  for (const auto& name : others) {
    std::ofstream(dir_ / name) << "other";
  }
  EXPECT_EQ(remove_temporaries(file), 2);
  for (const auto& name : stale) {
    EXPECT_FALSE(fs::exists(dir_ / name)) << name;
  }
  for (const auto& name : others) {
    EXPECT_TRUE(fs::exists(dir_ / name)) << name;
  }
}

}  // namespace
}  // namespace rl
