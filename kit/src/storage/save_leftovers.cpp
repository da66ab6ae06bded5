/*
 * Creates the locked temporary files that saves write into, and removes the ones that cut-short
 * saves left behind. createTemporaryFile makes the name with O_EXCL and takes an flock on the
 * file. removeSaveLeftovers lists the folder, matches names of exactly that shape, and deletes
 * only regular files whose lock it can take. The lock is what tells a running save from a dead
 * one.
 */
#include "save_leftovers.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <memory>
#include <string_view>

#include "save_target.hpp"

namespace hdi::core::internal {

namespace {

constexpr std::string_view kMarker = ".saving-";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kAttempts = 100;

bool isLetterOrDigit(char c) {
  return kLetters.find(c) != std::string_view::npos;
}

bool isTemporaryNameOf(std::string_view entry, std::string_view name) {
  // For the name "a.txt", only entries of 5 + 8 + 6 = 19 bytes that begin with "a.txt.saving-" can
  // match.
  if (entry.size() != name.size() + kMarker.size() + kRandomLength || !entry.starts_with(name)) {
    return false;
  }
  entry.remove_prefix(name.size());
  if (!entry.starts_with(kMarker)) {
    return false;
  }
  entry.remove_prefix(kMarker.size());
  for (const char c : entry) {
    if (!isLetterOrDigit(c)) {
      return false;
    }
  }
  return true;
}

std::string randomSuffix() {
  std::array<unsigned char, kRandomLength> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    // Unpredictable enough to avoid collisions; O_EXCL keeps it safe either way.
    static unsigned counter = 0;
    const auto seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++counter * 40503u;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
  }
  std::string suffix;
  for (const unsigned char byte : bytes) {
    // byte % 62 picks one of the 62 letters and digits, so every suffix made passes
    // isLetterOrDigit.
    suffix += kLetters[byte % kLetters.size()];
  }
  return suffix;
}

void removeIfLeftOver(int folder, const char* entry) {
  struct stat named {};
  // AT_SYMLINK_NOFOLLOW looks at the entry itself, so links and non-regular files are never
  // removed.
  if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) {
    return;
  }
  const FileDescriptor file(
      ::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  // Device and inode must match the earlier fstatat, so a file swapped in between the two looks is
  // left alone.
  if (!file.valid() || ::fstat(file.get(), &opened) != 0 || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    return;
  }
  // A save still running holds its lock; only the dead leave theirs behind unlocked.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    return;
  }
  ::unlinkat(folder, entry, 0);
}

}  // namespace

FileDescriptor createTemporaryFile(int folder, const std::string& name,
                                   std::string& temporaryName) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporaryName = name + std::string(kMarker) + randomSuffix();
    FileDescriptor file(::openat(folder, temporaryName.c_str(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.valid()) {
      // A new file that cannot be locked is removed rather than handed out, because a later
      // cleanup would take an unlocked file for a leftover.
      if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        ::unlinkat(folder, temporaryName.c_str(), 0);
        return {};
      }
      return file;
    }
    // Only a name clash is worth another random suffix. Any other error ends the attempts at once.
    if (errno != EEXIST) {
      return {};
    }
  }
  return {};
}

void removeSaveLeftovers(int folder, const std::string& name) {
  // The listing gets its own descriptor, which closedir closes.
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) {
    return;
  }
  struct CloseListing {
    void operator()(DIR* listed) const { ::closedir(listed); }
  };
  const std::unique_ptr<DIR, CloseListing> entries(::fdopendir(listing));
  // When fdopendir fails, it has not taken over the descriptor, so the descriptor is closed here.
  if (!entries) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries.get())) {
    if (isTemporaryNameOf(entry->d_name, name)) {
      removeIfLeftOver(folder, entry->d_name);
    }
  }
}

void removeSaveLeftoversOf(const std::string& path) {
  if (const auto target = findFolderOf(path)) {
    removeSaveLeftovers(target->folder.get(), target->name);
  }
}

}  // namespace hdi::core::internal
