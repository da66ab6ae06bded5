#include "system_path.hpp"

#include <algorithm>

#include "host_environment.hpp"

namespace hdi::core::internal {

namespace {

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

// How much of path is the host's folder, taken as it is; 0 when path does not lie in it.
std::size_t hostFolderLength(std::string_view path) {
  std::string folder;
  if (!hostLocalAppDataFolder(folder) || folder.empty() || !path.starts_with(folder)) {
    return 0;
  }
  const bool wholeName =
      path.size() == folder.size() || isSeparator(path[folder.size()]) || folder.back() == '/';
  return wholeName ? folder.size() : 0;
}

}  // namespace

std::string systemPath(std::string_view path) {
  std::string converted(path);
  const auto kept = static_cast<std::ptrdiff_t>(hostFolderLength(path));
  std::replace(converted.begin() + kept, converted.end(), '\\', '/');
  return converted;
}

}  // namespace hdi::core::internal
