/*
 * Creates a uniquely named folder under the system temporary folder for one test and removes it,
 * contents included, when the TempFolder is destroyed. The free functions write and read whole
 * files as raw bytes, and write joins a name to the folder's path before handing it to writeBytes.
 */
#include "temp_folder.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_common {

TempFolder::TempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "tolvenrade-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern's own buffer ends up holding the name of the
  // folder it created.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("no temporary folder");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Every filesystem call here takes the error_code overload, so a problem while cleaning up is
  // ignored instead of throwing from the destructor.
  std::error_code ignored;
  // A test may have left a folder without rights; give them back so it can be removed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    if (entry.is_directory(ignored)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
  writeBytes(file(name), bytes);
  return file(name);
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Checked after the write, so a file that could not be opened also fails here.
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_common
