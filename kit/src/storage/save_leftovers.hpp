#pragma once

#include <string>

#include "file_descriptor.hpp"

namespace hdi::core::internal {

// A save writes the new file under a temporary name beside the file it replaces: the file's name,
// ".saving-" and six letters or digits. While the save runs, it holds a lock on that file; a save
// cut short leaves the name behind, without the lock.

// [main-thread] A new, empty temporary file for name in folder, created only by this call and
// locked; invalid when none can be made. The name made is stored in temporaryName.
FileDescriptor createTemporaryFile(int folder, const std::string& name, std::string& temporaryName);

// Removes what saves of name that were cut short left in folder: only regular files of the
// temporary names that no save holds locked. Failures are ignored.
void removeSaveLeftovers(int folder, const std::string& name);

// The same for the file at path (a system path; a link there followed).
void removeSaveLeftoversOf(const std::string& path);

}  // namespace hdi::core::internal
