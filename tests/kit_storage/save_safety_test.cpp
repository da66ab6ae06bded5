// A save replaces only a regular file this process may write, and never anything else at the path
// or behind a link there.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "hdi/core/preferences.hpp"
#include "row_name.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::Preferences;

// The starting file for cases that save a regular file. A save that goes through writes
// "SaveCount":2, which the checks look for; a refused save must leave these exact bytes.
const std::string kOldFile = R"({"Prefs":{"SaveCount":1,"keep":"me"}})";
// Nobody's ids: a user without rights on anything here.
constexpr uid_t kUnprivileged = 65534;

// Goes by the effective id. It decides whether cases hand files to kUnprivileged and whether
// saveAs drops rights before saving.
bool isRoot() {
  return ::geteuid() == 0;
}

// Who saves: the test process itself, or the user whose rights the case is about; when the tests
// run as root, that user is an unprivileged one, because root may open any file for writing.
enum class Who { self, user };

// The folder a case works in, owned by the user who saves.
struct Scene {
  std::string dir;
  std::string path;  // dir/Preferences
  // The owner of dir and the ids Who::user saves with: the test's own ids, or kUnprivileged when
  // running as root.
  uid_t user;
  gid_t group;
  std::string file(const std::string& name) const { return dir + "/" + name; }
};

struct SaveCase {
  const char* name;
  // Sets the scene up; returns who saves.
  std::function<Who(const Scene&)> arrange;
  // Only root can set the scene up.
  bool needsRoot;
  // Whether saveAs must return 0, meaning the store both opened and wrote the path. A refusal at
  // open and a refusal at write both count as not saved.
  bool saved;
  // What is on disk afterwards.
  std::function<void(const Scene&)> check;
};

void PrintTo(const SaveCase& row, std::ostream* out) {
  *out << row.name;
}

// Sorted so that checks can compare it with a literal vector. The iterator leaves out "." and
// "..", and it throws if dir cannot be read.
std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Uses lstat, so a link is described as a link and not as what it leads to. On failure the case
// fails and a zeroed struct comes back, which matches no S_IS test.
struct stat statusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// The error_code overload returns an empty path instead of throwing when path is missing or is not
// a link, so a wrong scene shows up as a failed comparison.
std::string linkTarget(const std::string& path) {
  std::error_code error;
  return std::filesystem::read_symlink(path, error).string();
}

// lchown changes a link itself, not its target. The ASSERT returns only from giveTo, so the check
// for failures after arrange is what stops the case.
void giveTo(const std::string& path, const Scene& scene) {
  ASSERT_EQ(::lchown(path.c_str(), scene.user, scene.group), 0) << path;
}

// Opens and saves path in a child process as who; the exit status: 0 saved, 1 not saved.
int saveAs(const std::string& path, Who who) {
  // The child exits with 3 when it cannot drop to kUnprivileged. Groups go first and the gid
  // before the uid, because after setuid the process may no longer change them. The parent returns
  // -1 when fork or waitpid fails or the child was ended by a signal.
  const pid_t child = ::fork();
  if (child == 0) {
    if (who == Who::user && isRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivileged) != 0 ||
         ::setuid(kUnprivileged) != 0)) {
      ::_exit(3);
    }
    Preferences store;
    // Short-circuit: a path the store cannot open is never written, and both failures give exit
    // status 1.
    const bool saved = Preferences::openFile(path, store) && store.writeFile(path);
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

class SaveSafety : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveSafety, LeavesOnDiskWhatTheCaseSays) {
  const TempFolder folder;
  Scene scene{folder.file("home"), folder.file("home/Preferences"), ::getuid(), ::getgid()};
  ASSERT_EQ(::mkdir(scene.dir.c_str(), 0700), 0);
  if (isRoot()) {
    // The unprivileged user owns the case's folder and can reach it.
    scene.user = kUnprivileged;
    scene.group = kUnprivileged;
    // Mode 0711 lets kUnprivileged pass through the test's folder into home without being able to
    // list it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0711), 0);
    giveTo(scene.dir, scene);
  }
  // Skipping happens after home exists but before arrange runs, so no root-only setup is
  // attempted.
  if (GetParam().needsRoot && !isRoot()) {
    GTEST_SKIP() << "only root can give a file to another user";
  }
  const Who who = GetParam().arrange(scene);
  // arrange reports problems through EXPECT, and giveTo's ASSERT leaves only giveTo. Any setup
  // failure is therefore caught here, before a save runs on a half-built scene.
  if (testing::Test::HasFailure()) {
    return;
  }
  const int result = saveAs(scene.path, who);
  // Exit status 3 (rights not dropped) and -1 both end the case here, before saved and check are
  // judged.
  ASSERT_TRUE(result == 0 || result == 1) << "the saving child failed: " << result;
  EXPECT_EQ(result == 0, GetParam().saved);
  GetParam().check(scene);
}

const SaveCase kCases[] = {
    {"RegularFile",
     [](const Scene& s) {
       writeBytes(s.path, kOldFile);
       return Who::self;
     },
     false, true,
     [](const Scene& s) {
       // The count rose from 1 to 2, so the old file was read and a new one written in its place.
       EXPECT_NE(readBytes(s.path).find("\"SaveCount\":2"), std::string::npos);
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
    {"LinkToADevice",
     [](const Scene& s) {
       // A device node of the test's own where it may make one; else the system's, saved by a
       // user who could not harm it anyway.
       const bool own = ::mknod(s.file("device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
       // own picks both the target and who saves. The test's own node is saved as self; the system
       // node is saved by the user, who is unprivileged when running as root.
       const std::string device = own ? s.file("device") : "/dev/null";
       EXPECT_EQ(::symlink(device.c_str(), s.path.c_str()), 0);
       return own ? Who::self : Who::user;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_TRUE(S_ISLNK(statusOf(s.path).st_mode));
       const std::string device = linkTarget(s.path);
       const struct stat node = statusOf(device);
       EXPECT_TRUE(S_ISCHR(node.st_mode)) << device;
       // The same numbers the node was made with, so the target is still a device and no file was
       // put in its place.
       EXPECT_EQ(node.st_rdev, ::makedev(1, 3));
       // At most the link and the test's own device node; nothing else, such as a temporary file,
       // may remain.
       EXPECT_LE(entriesOf(s.dir).size(), 2u);
     }},
    {"AFifo",
     [](const Scene& s) {
       // saveAs waits for the child with no timeout, so a store that stayed blocked on this FIFO
       // would hang the case instead of failing it.
       EXPECT_EQ(::mkfifo(s.path.c_str(), 0600), 0);
       return Who::self;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_TRUE(S_ISFIFO(statusOf(s.path).st_mode));
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
    {"LinkToAFifo",
     [](const Scene& s) {
       EXPECT_EQ(::mkfifo(s.file("fifo").c_str(), 0600), 0);
       EXPECT_EQ(::symlink(s.file("fifo").c_str(), s.path.c_str()), 0);
       return Who::self;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_EQ(linkTarget(s.path), s.file("fifo"));
       EXPECT_TRUE(S_ISFIFO(statusOf(s.file("fifo")).st_mode));
       // Only the link and its FIFO remain: the save created nothing beside either of them.
       EXPECT_EQ(entriesOf(s.dir), (std::vector<std::string>{"Preferences", "fifo"}));
     }},
    {"AFolder",
     [](const Scene& s) {
       EXPECT_EQ(::mkdir(s.path.c_str(), 0700), 0);
       writeBytes(s.path + "/inside", "x");
       return Who::self;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_TRUE(S_ISDIR(statusOf(s.path).st_mode));
       // The folder's content is untouched, so the save neither replaced nor emptied it.
       EXPECT_EQ(readBytes(s.path + "/inside"), "x");
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
    {"LinkToAFolder",
     [](const Scene& s) {
       EXPECT_EQ(::mkdir(s.file("folder").c_str(), 0700), 0);
       writeBytes(s.file("folder/inside"), "x");
       EXPECT_EQ(::symlink(s.file("folder").c_str(), s.path.c_str()), 0);
       return Who::self;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_EQ(linkTarget(s.path), s.file("folder"));
       // Nothing was added inside the folder the link leads to.
       EXPECT_EQ(entriesOf(s.file("folder")), std::vector<std::string>{"inside"});
       EXPECT_EQ(readBytes(s.file("folder/inside")), "x");
       EXPECT_EQ(entriesOf(s.dir), (std::vector<std::string>{"Preferences", "folder"}));
     }},
    {"DanglingLink",
     [](const Scene& s) {
       EXPECT_EQ(::symlink(s.file("missing").c_str(), s.path.c_str()), 0);
       return Who::self;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_EQ(linkTarget(s.path), s.file("missing"));
       // The save did not create the file the link names.
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
    {"LinkToARegularFile",
     [](const Scene& s) {
       // The real file lies in its own subfolder, so its entries show whether a temporary file was
       // left beside the target.
       EXPECT_EQ(::mkdir(s.file("elsewhere").c_str(), 0700), 0);
       writeBytes(s.file("elsewhere/real"), kOldFile);
       EXPECT_EQ(::symlink(s.file("elsewhere/real").c_str(), s.path.c_str()), 0);
       return Who::self;
     },
     false, true,
     [](const Scene& s) {
       EXPECT_EQ(linkTarget(s.path), s.file("elsewhere/real"));
       EXPECT_NE(readBytes(s.file("elsewhere/real")).find("\"SaveCount\":2"), std::string::npos);
       EXPECT_EQ(entriesOf(s.file("elsewhere")), std::vector<std::string>{"real"});
       EXPECT_EQ(entriesOf(s.dir), (std::vector<std::string>{"Preferences", "elsewhere"}));
     }},
    {"ReadOnlyFile",
     [](const Scene& s) {
       writeBytes(s.path, kOldFile);
       EXPECT_EQ(::chmod(s.path.c_str(), 0444), 0);
       // As root, the file goes to kUnprivileged, whom the 0444 mode then denies writing; root
       // itself would ignore the mode. Without root, the test owns the file, and Who::user saves
       // with the test's own ids.
       if (isRoot()) giveTo(s.path, s);
       return Who::user;
     },
     false, false,
     [](const Scene& s) {
       EXPECT_EQ(readBytes(s.path), kOldFile);
       // Masking with 07777 compares only the permission bits, not the file-type bits.
       EXPECT_EQ(statusOf(s.path).st_mode & 07777, 0444u);
       EXPECT_EQ(statusOf(s.path).st_uid, s.user);
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
    {"AFileOfAnotherUser",
     [](const Scene& s) {
       // Root's file in the user's own folder, which grants the user no write right.
       writeBytes(s.path, kOldFile);
       // Mode 0644 lets the user read the file, so only writing is refused. Because the user owns
       // the folder, replacing the file by renaming would still be possible; the checks show the
       // save did not do that.
       EXPECT_EQ(::chmod(s.path.c_str(), 0644), 0);
       return Who::user;
     },
     true, false,
     [](const Scene& s) {
       EXPECT_EQ(readBytes(s.path), kOldFile);
       // Root created the file, so owner 0 shows it was not swapped for one of the user's.
       EXPECT_EQ(statusOf(s.path).st_uid, 0u) << "the owner stays";
       EXPECT_EQ(statusOf(s.path).st_mode & 07777, 0644u);
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
    {"AFolderWithoutWriteRight",
     [](const Scene& s) {
       writeBytes(s.path, kOldFile);
       if (isRoot()) giveTo(s.path, s);
       // Mode 0500 lets the user read but not create or rename entries here. The file is written
       // and given away first, because in the other order a non-root test could not create it.
       EXPECT_EQ(::chmod(s.dir.c_str(), 0500), 0);
       return Who::user;
     },
     false, false,
     [](const Scene& s) {
       // Restores the write right first. Without it, the entries of a 0500 folder cannot be
       // removed by its non-root owner.
       EXPECT_EQ(::chmod(s.dir.c_str(), 0700), 0);
       EXPECT_EQ(readBytes(s.path), kOldFile);
       EXPECT_EQ(statusOf(s.path).st_uid, s.user);
       EXPECT_EQ(entriesOf(s.dir), std::vector<std::string>{"Preferences"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveSafety, testing::ValuesIn(kCases), test_common::RowName());

}  // namespace
}  // namespace kit_storage_test
