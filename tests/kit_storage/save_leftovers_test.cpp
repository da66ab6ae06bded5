// Saves cut short: the file stays whole, and what they left behind goes at the next load or save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "hdi/core/preferences.hpp"
#include "row_name.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::Preferences;
using hdi::core::StringPref;

const std::string kOldFile = R"({"Prefs":{"SaveCount":1,"keep":"me"}})";

std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

enum class Kind { file, lockedFile, folder };

struct Entry {
  const char* name;
  Kind kind;
  bool removed;
};

// Beside "Preferences": what crashed saves left, a save still running, and what is not the store's.
const Entry kEntries[] = {
    {"Preferences.saving-AbC123", Kind::file, true},
    {"Preferences.saving-zzzzzz", Kind::file, true},
    {"Preferences.saving-000000", Kind::file, true},
    {"Preferences.saving-RUNNIN", Kind::lockedFile, false},
    {"Preferences.saving-QWERTY", Kind::folder, false},
    {"Preferences.saving-abc12", Kind::file, false},
    {"Preferences.saving-abc1234", Kind::file, false},
    {"Preferences.saving-abc 12", Kind::file, false},
    {"Preferences.saving-ABCDEF.bak", Kind::file, false},
    {"Preferences.backup-ABCDEF", Kind::file, false},
    {"Other.saving-ABCDEF", Kind::file, false},
    {"notes.txt", Kind::file, false},
};

struct Trigger {
  const char* name;
  bool save;  // else the load
};

void PrintTo(const Trigger& trigger, std::ostream* out) {
  *out << trigger.name;
}

class SaveLeftovers : public testing::TestWithParam<Trigger> {};

TEST_P(SaveLeftovers, AreRemovedAndNothingElse) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, kOldFile);
  std::vector<int> locks;
  for (const Entry& entry : kEntries) {
    const std::string made = folder.file(entry.name);
    if (entry.kind == Kind::folder) {
      ASSERT_EQ(::mkdir(made.c_str(), 0700), 0);
      continue;
    }
    writeBytes(made, "{\"Prefs\":{\"Save");  // a save cut short part-way
    if (entry.kind == Kind::lockedFile) {
      const int fd = ::open(made.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::flock(fd, LOCK_EX), 0);
      locks.push_back(fd);
    }
  }

  Preferences store;
  if (GetParam().save) {
    // The store was opened before the saves crashed.
    ASSERT_TRUE(Preferences::openFile(folder.file("elsewhere"), store));
    ASSERT_TRUE(store.writeFile(path));
  } else {
    ASSERT_TRUE(Preferences::openFile(path, store));
    EXPECT_EQ(readBytes(path), kOldFile) << "a load writes nothing";
  }
  for (const int fd : locks) {
    ::close(fd);
  }

  for (const Entry& entry : kEntries) {
    EXPECT_EQ(!std::filesystem::exists(folder.file(entry.name)), entry.removed) << entry.name;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

INSTANTIATE_TEST_SUITE_P(Table, SaveLeftovers,
                         testing::Values(Trigger{"AtTheNextLoad", false},
                                         Trigger{"AtTheNextSave", true}),
                         test_common::RowName());

TEST(SaveLeftovers, ThroughALinkAreLookedForBesideTheFileItLeadsTo) {
  const TempFolder folder;
  ASSERT_EQ(::mkdir(folder.file("real").c_str(), 0700), 0);
  writeBytes(folder.file("real/Prefs"), kOldFile);
  writeBytes(folder.file("real/Prefs.saving-AbC123"), "{");
  writeBytes(folder.file("Preferences.saving-AbC123"), "{");
  ASSERT_EQ(::symlink(folder.file("real/Prefs").c_str(), folder.file("Preferences").c_str()), 0);
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(folder.file("Preferences"), store));
  EXPECT_EQ(entriesOf(folder.file("real")), std::vector<std::string>{"Prefs"});
  EXPECT_TRUE(std::filesystem::exists(folder.file("Preferences.saving-AbC123")))
      << "not the name of a file this store saves";
}

// Saves a store holding a long text, again and again, until it is killed.
[[noreturn]] void saveForever(const std::string& path, const std::string& text) {
  Preferences store;
  StringPref entry;
  if (!Preferences::openFile(path, store) || !store.stringEntry("long", text, entry)) {
    ::_exit(3);
  }
  for (;;) {
    if (!store.writeFile(path)) {
      ::_exit(4);
    }
  }
}

bool hasTemporaryFile(const std::string& dir) {
  const auto names = entriesOf(dir);
  return std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return name.starts_with("Preferences.saving-");
  });
}

// The file as the store reads it: either the old one or a complete new one, never a part.
void expectWholeFile(const std::string& path, const std::string& text) {
  const std::string bytes = readBytes(path);
  if (bytes == kOldFile) {
    return;
  }
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  StringPref entry;
  ASSERT_TRUE(store.stringEntry("long", "", entry));
  EXPECT_EQ(entry.value().size(), text.size()) << "a save killed part-way left part of a file";
}

// Waits until the folder has a temporary file or not, as asked; false when the child ended first.
bool waitForTemporaryFile(const std::string& dir, bool present, pid_t child) {
  while (hasTemporaryFile(dir) != present) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) != 0) {
      return false;
    }
  }
  return true;
}

TEST(KilledSave, LeavesTheOldOrTheNewFileWholeAndItsLeftoverGoesNextTime) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  const std::string text(4 << 20, 'x');
  for (int round = 0; round < 6; ++round) {
    writeBytes(path, kOldFile);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      saveForever(path, text);
    }
    // Killed while a save is under way: in even rounds at the first save, in odd ones later.
    for (int save = 0; save <= round / 2; ++save) {
      if (save > 0) {
        ASSERT_TRUE(waitForTemporaryFile(folder.path(), false, child));
      }
      ASSERT_TRUE(waitForTemporaryFile(folder.path(), true, child));
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the saving child stopped on its own: " << WEXITSTATUS(status);

    expectWholeFile(path, text);
    Preferences store;
    ASSERT_TRUE(Preferences::openFile(path, store));
    ASSERT_EQ(entriesOf(folder.path()), std::vector<std::string>{"Preferences"});
  }
}

}  // namespace
}  // namespace kit_storage_test
