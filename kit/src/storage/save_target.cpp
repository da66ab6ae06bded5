#include "save_target.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace hdi::core::internal {

namespace {

// The path itself, or for a symbolic link the canonical path of what it leads to; empty when a
// link leads nowhere or the path cannot be looked at.
std::optional<std::string> followedPath(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    return errno == ENOENT ? std::optional<std::string>(path) : std::nullopt;
  }
  if (!S_ISLNK(status.st_mode)) {
    return path;
  }
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) {
    return std::nullopt;
  }
  return std::string(resolved.get());
}

std::optional<SaveTarget> openFolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  SaveTarget target;
  target.name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (target.name.empty() || target.name == "." || target.name == "..") {
    return std::nullopt;
  }
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : path.substr(0, slash);
  target.folder = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!target.folder.valid()) {
    // A folder that may not be listed can still hold the file.
    target.folder = FileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  if (!target.folder.valid()) {
    return std::nullopt;
  }
  return target;
}

}  // namespace

std::optional<SaveTarget> findFolderOf(const std::string& path) {
  const auto followed = followedPath(path);
  return followed ? openFolderOf(*followed) : std::nullopt;
}

std::optional<SaveTarget> findSaveTarget(const std::string& path) {
  auto target = findFolderOf(path);
  if (!target) {
    return std::nullopt;
  }
  struct stat named {};
  if (::fstatat(target->folder.get(), target->name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    // Nothing there yet: the save makes the file.
    if (errno == ENOENT) {
      return target;
    }
    return std::nullopt;
  }
  if (!S_ISREG(named.st_mode)) {
    return std::nullopt;
  }
  // Whether this process may write the file is what opening it for writing says; nothing is
  // truncated, and a node swapped in meanwhile is neither followed nor waited for.
  const FileDescriptor writable(
      ::openat(target->folder.get(), target->name.c_str(),
               O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!writable.valid() || ::fstat(writable.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
      opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
    return std::nullopt;
  }
  target->exists = true;
  target->device = opened.st_dev;
  target->inode = opened.st_ino;
  target->mode = opened.st_mode;
  target->owner = opened.st_uid;
  target->group = opened.st_gid;
  return target;
}

bool isStillTheTarget(const SaveTarget& target) {
  struct stat named {};
  if (::fstatat(target.folder.get(), target.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    return !target.exists && errno == ENOENT;
  }
  return target.exists && S_ISREG(named.st_mode) && named.st_dev == target.device &&
         named.st_ino == target.inode;
}

}  // namespace hdi::core::internal
