#include "system_path.hpp"

#include <algorithm>

namespace hdi::core::internal {

std::string systemPath(std::string_view path) {
  std::string converted(path);
  std::replace(converted.begin(), converted.end(), '\\', '/');
  return converted;
}

}  // namespace hdi::core::internal
