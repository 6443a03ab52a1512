// A file replaced so that it holds its old content or its new one, never a part of either.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace rl
