// Saves that cannot complete, and files built to hurt the reader.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "container_parser.hpp"
#include "hdi/core/preferences.hpp"
#include "store_support.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::NumberPref;
using hdi::core::Preferences;

// A save that goes through raises this count to 2; a failed save must leave these bytes exactly.
const std::string kOldFile = R"({"Prefs":{"SaveCount":1,"keep":"me"}})";

// Counts every entry except "." and "..", so a count of 1 means the target alone, with no
// temporary file beside it.
std::size_t entriesIn(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

// Files may grow to `bytes` at most while it lives; writing past that fails instead of killing
// the process.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail instead of ending the process. Only the
  // soft limit is lowered, with the hard limit kept, so the destructor can raise it back. The
  // return values are not checked.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // A copy's destructor would restore the old limit and handler a second time.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Undoes the constructor in reverse order: the limit first, then the handler.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

TEST(Saving, AWriteThatCannotCompleteLeavesTheOldFileWhole) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, kOldFile);
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  NumberPref entry;
  ASSERT_TRUE(store.numberEntry("big", 1, entry));
  {
    // 16 bytes is below even kOldFile's size, so any new text fails. The scope ends the limit
    // before the file is read back.
    const FileSizeLimit limit(16);  // far less than the text
    EXPECT_FALSE(store.writeFile(path));
  }
  EXPECT_EQ(readBytes(path), kOldFile);
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary file is left behind";

  // The count raised by the failed save stays in the tree.
  ASSERT_TRUE(store.writeFile(path));
  EXPECT_EQ(readBytes(path),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":3,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\","
                   "\n\t\t\"big\":1,\n\t\t\"keep\":\"me\"\n\t}\n}"));
}

TEST(Saving, AFolderInTheFilesPlaceIsLeftAsItIs) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  writeBytes(path + "/inside", "x");
  Preferences store;
  // A folder cannot be read as a file, so the store starts a new tree and opening still succeeds.
  // writeFile is what must refuse.
  ASSERT_TRUE(Preferences::openFile(path, store));  // unreadable: a new tree
  EXPECT_FALSE(store.writeFile(path));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(readBytes(path + "/inside"), "x");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(Saving, APathThroughARegularFileOrAMissingFolderFails) {
  const TempFolder folder;
  writeBytes(folder.file("plain"), "unchanged");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(folder.file("missing"), store));
  // "plain" is a regular file, so nothing can be created below it.
  EXPECT_FALSE(store.writeFile(folder.file("plain") + "/Preferences"));
  // Backslashes separate folders, so this names a file in a missing folder "nowhere", and nothing
  // may be created for it.
  EXPECT_FALSE(store.writeFile(folder.file("nowhere") + "\\Preferences"));
  EXPECT_EQ(readBytes(folder.file("plain")), "unchanged");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(Saving, BackslashesSeparateFolders) {
  const TempFolder folder;
  ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0700), 0);
  // Every separator after the temp folder is a backslash. The final check reads through "sub/",
  // showing the file landed inside sub.
  const std::string path = folder.path() + "\\sub\\Preferences";
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  ASSERT_TRUE(store.writeFile(path));
  // A missing file gives SaveCount 1 on the first save. Reopening reads that file back through the
  // same path, so the second save writes 2.
  ASSERT_TRUE(store.reopenFile(path));
  ASSERT_TRUE(store.writeFile(path));
  EXPECT_NE(readBytes(folder.file("sub/Preferences")).find("\"SaveCount\":2"), std::string::npos);
}

TEST(Saving, TheFileKeepsItsPermissions) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, kOldFile);
  // Group read and nothing for others, so a replacement file made with other permissions would
  // show.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  ASSERT_TRUE(store.writeFile(path));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(Saving, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  const TempFolder folder;
  const std::string target = folder.file("real");
  const std::string link = folder.file("Preferences");
  writeBytes(target, kOldFile);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(link, store));
  ASSERT_TRUE(store.writeFile(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(readBytes(target).find("\"SaveCount\":2"), std::string::npos);
}

std::string repeated(const std::string& unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) {
    text += unit;
  }
  return text;
}

struct Hostile {
  std::string what;
  std::string text;
};

// Test listings show what the text is, not its megabyte.
void PrintTo(const Hostile& hostile, std::ostream* out) {
  *out << hostile.what;
}

class HostileFile : public testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, GivesTheNewTree) {
  // Each text is unusable, so opening gives a new tree and the save writes kNewTreeSaved.
  EXPECT_EQ(savedAfterOpening(GetParam().text), kNewTreeSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileFile,
    testing::Values(
        Hostile{"a million [", std::string(1000000, '[')},
        Hostile{"a million {", std::string(1000000, '{')},
        Hostile{"half a million arrays closed",
                std::string(500000, '[') + std::string(500000, ']')},
        Hostile{"deep member beside Prefs", R"({"Prefs":{"SaveCount":5},"deep":)" +
                                                std::string(300000, '[') +
                                                std::string(300000, ']') + "}"},
        Hostile{"unclosed long string",
                "{\"Prefs\":{\"SaveCount\":5,\"a\":\"" + std::string(1000000, 'x')},
        Hostile{"unclosed long number", R"({"Prefs":{"SaveCount":)" + std::string(1000000, '9')},
        Hostile{"long name taken by many values",
                "{\"" + std::string(100000, 'n') + "\":" + repeated("1 ", 100000) + "}"},
        Hostile{"long name taken by many arrays",
                "{\"" + std::string(100000, 'n') + "\":1 " + repeated("[]", 100000) + "}"}));

// Text nested as deep as the reader allows: the root and "deep" hold the rest.
std::string nested(std::size_t containers) {
  // The root object counts as one container, so containers - 1 arrays under "deep" reach the full
  // depth; for example, 3 gives "[[]]". containers must be at least 1, or the size_t subtraction
  // wraps around.
  const std::size_t arrays = containers - 1;
  return R"({"Prefs":{"SaveCount":5},"deep":)" + std::string(arrays, '[') +
         std::string(arrays, ']') + "}";
}

TEST(Saving, NestingUpToTheLimitIsReadAndWrittenBack) {
  using hdi::core::internal::kMaxNesting;
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, nested(kMaxNesting));
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  ASSERT_TRUE(store.writeFile(path));
  const std::string once = readBytes(path);
  // The file's 5 became 6, so the tree at the limit was read, not replaced.
  EXPECT_NE(once.find("\"SaveCount\":6"), std::string::npos);
  // Indents grow by one tab per level, and the innermost array sits kMaxNesting - 1 levels below
  // the root. An empty array is written as "[" followed by two line ends, so this finds the
  // deepest array written back.
  EXPECT_NE(once.find(std::string(kMaxNesting - 1, '\t') + "[\r\r\n\r\r\n"), std::string::npos);
  // The written file must read back too, so a second save raises the count to 7.
  ASSERT_TRUE(store.reopenFile(path));
  ASSERT_TRUE(store.writeFile(path));
  EXPECT_NE(readBytes(path).find("\"SaveCount\":7"), std::string::npos);

  // One level past the limit, the file is treated as unreadable.
  EXPECT_EQ(savedAfterOpening(nested(kMaxNesting + 1)), kNewTreeSaved);
}

}  // namespace
}  // namespace kit_storage_test
