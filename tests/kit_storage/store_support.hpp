#pragma once

#include <string>
#include <string_view>

namespace kit_storage_test {

// The bytes a save puts on disk for these lines: every "\n" stands for the file's CR CR LF.
std::string onDisk(std::string_view lines);

// What the file holds after a store opened on content has saved once.
std::string savedAfterOpening(const std::string& content);

// A store opened on a missing file and saved once.
extern const std::string kNewTreeSaved;

}  // namespace kit_storage_test
