#pragma once

#include <string>
#include <string_view>

namespace hdi::core::internal {

// The kit takes "\" and "/" alike as separators; the system wants "/". A path that starts with the
// host's application-data folder keeps that folder's name as the host reported it, backslashes
// included: only the separators joined on after it become "/".
std::string systemPath(std::string_view path);

}  // namespace hdi::core::internal
