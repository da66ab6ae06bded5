#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "file_descriptor.hpp"

namespace hdi::core::internal {

// The file a save replaces, named inside its open folder so that no later change of the path's
// folders or links can redirect the save.
struct SaveTarget {
  FileDescriptor folder;
  std::string name;
  // False: there is no file yet, and the save makes one.
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

// The folder and name of the file at path (a system path), or of the file a symbolic link there
// leads to. Empty when the save must not go ahead: what is there, or what the link leads to, is
// not a regular file (a dangling link included), its folder cannot be opened, or the file may not
// be opened for writing by this process, as open(2) decides it (so root may write any file).
std::optional<SaveTarget> findSaveTarget(const std::string& path);

// [any time] True while the file named by target is still the one that was checked.
bool isStillTheTarget(const SaveTarget& target);

// The folder and name of path, a link at path followed; empty when path leads nowhere.
std::optional<SaveTarget> findFolderOf(const std::string& path);

}  // namespace hdi::core::internal
