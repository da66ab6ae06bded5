#include "file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "file_descriptor.hpp"
#include "save_leftovers.hpp"
#include "save_target.hpp"
#include "system_path.hpp"

namespace hdi::core::internal {

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new file takes the old one's rights, and its owner and group where this process may give
// them (root may; others keep their own).
void takeOver(int fd, const SaveTarget& target) {
  if (!target.exists) {
    return;
  }
  if (::fchown(fd, target.owner, target.group) != 0) {
    [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1), target.group);
  }
  ::fchmod(fd, target.mode & 07777);
}

}  // namespace

std::string readWholeFile(const std::string& path) {
  // Non-blocking, so that a FIFO in the file's place cannot stall the open.
  FileDescriptor fd(::open(systemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return {};
  }
  std::string content;
  content.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return {};
    }
    if (got == 0) {
      return content;
    }
    content.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

bool replaceFile(const std::string& path, std::string_view bytes) {
  const auto target = findSaveTarget(systemPath(path));
  if (!target) {
    return false;
  }
  const int folder = target->folder.get();
  removeSaveLeftovers(folder, target->name);
  std::string temporary;
  FileDescriptor fd = createTemporaryFile(folder, target->name, temporary);
  if (!fd.valid()) {
    return false;
  }
  takeOver(fd.get(), *target);
  // The lock on the temporary file lasts until it has taken the file's place.
  const bool replaced = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 &&
                        isStillTheTarget(*target) &&
                        ::renameat(folder, temporary.c_str(), folder, target->name.c_str()) == 0;
  if (!replaced) {
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
  }
  fd.close();
  // The rename is only durable once the folder's entry is on disk too; a failure here loses
  // nothing that was there before, so it is not reported.
  ::fsync(folder);
  return true;
}

void removeSaveLeftovers(const std::string& path) {
  removeSaveLeftoversOf(systemPath(path));
}

}  // namespace hdi::core::internal
