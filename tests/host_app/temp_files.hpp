// Temporary files for tests: the folder and file helpers all tests share, by the names these
// tests use.
#pragma once

#include "temp_folder.hpp"

namespace hosttest {

using TempDir = test_common::TempFolder;

inline std::string readFile(const std::string& path) {
  return test_common::readBytes(path);
}

}  // namespace hosttest
