/*
 * Checks the kit's file-system helpers against a real temporary folder. makeDirectory keeps only
 * the owner digit of the requested mode whatever the umask, and reports false instead of touching
 * anything that already exists. localAppDataPath joins the host's folder and a name with a
 * backslash, and can create that folder. pathExists takes either separator. Helpers read
 * permissions through POSIX stat, and Umask swaps the process umask for one test. setHostFolder is
 * process-wide, so each test that relies on it sets it first.
 */
#include "hdi/core/file_system.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fake_host_environment.hpp"
#include "hdi/core/preferences.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::localAppDataPath;
using hdi::core::makeDirectory;
using hdi::core::pathExists;

// Keeps the permission bits plus setuid, setgid and sticky. EXPECT rather than ASSERT, so a
// missing path fails the test yet still returns 0.
unsigned permissionsOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// False both for a path that does not exist and for a plain file.
bool isFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Sets the process's umask for the test's duration.
class Umask {
 public:
  // umask returns the previous mask, which the destructor restores. Copying is deleted so that
  // restore happens exactly once.
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

struct Rights {
  unsigned mode;
  mode_t umask;
  unsigned permissions;
};

class MakeDirectoryRights : public testing::TestWithParam<Rights> {};

TEST_P(MakeDirectoryRights, OnlyTheOwnerDigitCountsWhateverTheUmask) {
  const TempFolder folder;
  const Umask mask(GetParam().umask);
  ASSERT_TRUE(makeDirectory(folder.file("made"), GetParam().mode));
  EXPECT_EQ(permissionsOf(folder.file("made")), GetParam().permissions);
}

// 504 and 511 are decimal for 0770 and 0777. Each result is mode & 0700: 0770 gives 0700, 0500
// stays 0500, and 0 stays 0. A umask of 0277 would otherwise strip the owner's write and execute
// bits.
INSTANTIATE_TEST_SUITE_P(Table, MakeDirectoryRights,
                         testing::Values(Rights{504, 022, 0700}, Rights{511, 022, 0700},
                                         Rights{504, 0277, 0700}, Rights{511, 0, 0700},
                                         Rights{0755, 0, 0700}, Rights{0500, 0, 0500},
                                         Rights{0, 0, 0}));

// A backslash works as a separator. Asking again with '/' names the same folder and reports false.
// Missing parents are not created, and an existing plain file or an empty path also gives false.
TEST(MakeDirectory, ReportsWhetherItMadeTheFolder) {
  const TempFolder folder;
  EXPECT_TRUE(makeDirectory(folder.path() + "\\one", 511));
  EXPECT_TRUE(isFolder(folder.file("one")));
  EXPECT_FALSE(makeDirectory(folder.path() + "/one", 511));
  EXPECT_FALSE(makeDirectory(folder.path() + "\\missing\\two", 511));
  EXPECT_FALSE(isFolder(folder.file("missing")));
  writeBytes(folder.file("plain"), "x");
  EXPECT_FALSE(makeDirectory(folder.file("plain"), 511));
  EXPECT_FALSE(makeDirectory("", 511));
}

TEST(MakeDirectory, LeavesAnExistingFolderAsItIs) {
  const TempFolder folder;
  // chmod follows mkdir because mkdir's mode passes through the umask; this pins 0755 whatever
  // mask the process has.
  ASSERT_EQ(::mkdir(folder.file("old").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.file("old").c_str(), 0755), 0);
  writeBytes(folder.file("old/kept"), "x");
  EXPECT_FALSE(makeDirectory(folder.file("old"), 504));
  EXPECT_EQ(permissionsOf(folder.file("old")), 0755u);
  EXPECT_EQ(readBytes(folder.file("old/kept")), "x");
}

// With false, no folder is created. The join uses a backslash even though this host's own
// separator is '/'.
TEST(LocalAppDataPath, JoinsTheHostFolderAndNameWithABackslash) {
  const TempFolder folder;
  setHostFolder(folder.path());
  EXPECT_EQ(localAppDataPath("Kezmoor", false), folder.path() + "\\Kezmoor");
  EXPECT_FALSE(pathExists(folder.file("Kezmoor")));
}

TEST(LocalAppDataPath, CreatesTheFolderOwnerOnly) {
  const TempFolder folder;
  setHostFolder(folder.path());
  // With umask 0, the 0700 result comes from the kit and not from the mask.
  const Umask mask(0);
  EXPECT_EQ(localAppDataPath("Kezmoor", true), folder.path() + "\\Kezmoor");
  ASSERT_TRUE(isFolder(folder.file("Kezmoor")));
  EXPECT_EQ(permissionsOf(folder.file("Kezmoor")), 0700u);
}

// The second call shows that repeating it changes nothing. The 0750 mode and the subfolder inside
// both survive.
TEST(LocalAppDataPath, LeavesAnExistingFolderAndItsContentAlone) {
  const TempFolder folder;
  setHostFolder(folder.path());
  ASSERT_EQ(::mkdir(folder.file("Kezmoor").c_str(), 0700), 0);
  ASSERT_EQ(::chmod(folder.file("Kezmoor").c_str(), 0750), 0);
  ASSERT_EQ(::mkdir(folder.file("Kezmoor/Other Plugin").c_str(), 0700), 0);
  EXPECT_EQ(localAppDataPath("Kezmoor", true), folder.path() + "\\Kezmoor");
  EXPECT_EQ(localAppDataPath("Kezmoor", true), folder.path() + "\\Kezmoor");
  EXPECT_EQ(permissionsOf(folder.file("Kezmoor")), 0750u);
  EXPECT_TRUE(isFolder(folder.file("Kezmoor/Other Plugin")));
}

// The host folder's own name holds a backslash inside a single component. The checks show that
// only backslashes after the host folder act as separators, and that no "app" folder is made. The
// host folder is reset at the end because it would otherwise carry into later tests.
TEST(LocalAppDataPath, KeepsABackslashInTheHostFoldersOwnName) {
  const TempFolder folder;
  const std::string host = folder.file("app\\data");
  ASSERT_EQ(::mkdir(host.c_str(), 0700), 0);
  setHostFolder(host);
  const std::string maker = localAppDataPath("Kezmoor", true);
  EXPECT_EQ(maker, host + "\\Kezmoor");
  EXPECT_TRUE(isFolder(host + "/Kezmoor"));
  EXPECT_TRUE(pathExists(maker));
  EXPECT_TRUE(makeDirectory(maker + "\\Tolvenrade 16", 511));
  EXPECT_TRUE(isFolder(host + "/Kezmoor/Tolvenrade 16"));
  const std::string file = maker + "\\Tolvenrade 16\\Preferences";
  hdi::core::Preferences store;
  ASSERT_TRUE(hdi::core::Preferences::openFile(file, store));
  EXPECT_TRUE(store.writeFile(file));
  EXPECT_FALSE(readBytes(host + "/Kezmoor/Tolvenrade 16/Preferences").empty());
  EXPECT_FALSE(pathExists(folder.file("app")));
  setHostFolder(std::nullopt);
}

// With no host folder, the path is empty, and pathExists on the empty string is false.
TEST(LocalAppDataPath, IsEmptyWhenTheHostNamesNoFolder) {
  setHostFolder(std::nullopt);
  EXPECT_EQ(localAppDataPath("Kezmoor", true), "");
  EXPECT_FALSE(pathExists(localAppDataPath("Kezmoor", true)));
}

// Any run of trailing separators is ignored, even a mixed one, and even after a file. A path
// through a file, and separator-only strings, do not exist.
TEST(PathExists, TakesEitherSeparatorAndIgnoresTrailingOnes) {
  const TempFolder folder;
  ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0700), 0);
  writeBytes(folder.file("sub/file"), "x");
  for (const std::string& path : {folder.path() + "\\sub", folder.path() + "/sub/",
                                  folder.path() + "\\sub\\", folder.path() + "\\sub\\/\\",
                                  folder.path() + "\\sub\\file", folder.path() + "/sub/file\\"}) {
    EXPECT_TRUE(pathExists(path)) << path;
  }
  for (const std::string& path : {folder.path() + "\\missing", folder.path() + "\\sub\\file\\x",
                                  std::string(), std::string("\\"), std::string("//")}) {
    EXPECT_FALSE(pathExists(path)) << path;
  }
}

}  // namespace
}  // namespace kit_storage_test
