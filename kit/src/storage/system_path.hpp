#pragma once

#include <string>
#include <string_view>

namespace hdi::core::internal {

// The kit takes "\" and "/" alike as separators; the system wants "/".
std::string systemPath(std::string_view path);

}  // namespace hdi::core::internal
