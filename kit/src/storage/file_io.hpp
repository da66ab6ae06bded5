#pragma once

#include <string>
#include <string_view>

namespace hdi::core::internal {

// The whole content of a regular file; empty when it is missing, not a regular file or cannot be
// read.
std::string readWholeFile(const std::string& path);

// Replaces the file's content with bytes without ever leaving it half written: the bytes go to a
// new file in the same folder, reach the disk, and only then take the old file's place. On failure
// the old file is untouched and false is returned.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace hdi::core::internal
