#pragma once

#include <string>
#include <string_view>

namespace hdi::core::internal {

// The whole content of a regular file; empty when it is missing, not a regular file or cannot be
// read.
std::string readWholeFile(const std::string& path);

// Replaces the file's content with bytes without ever leaving it half written: the bytes go to a
// new file in the same folder, reach the disk, and only then take the old file's place. Only a
// regular file is replaced, and only one this process may open for writing; through a symbolic
// link, the file it leads to is replaced and the link stays. On failure nothing on disk has
// changed (but for what earlier cut-short saves left behind, which goes) and false is returned.
bool replaceFile(const std::string& path, std::string_view bytes);

// Removes the temporary files that saves of path, cut short, left beside it.
void removeSaveLeftovers(const std::string& path);

}  // namespace hdi::core::internal
