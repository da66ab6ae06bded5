#pragma once

#include <string>

#include "kit_services.hpp"

namespace hdi::core::internal {

// The user agent servers have always seen from the host's web library on this system.
std::string userAgent(const HostVersion& host, const SystemVersion& system);

}  // namespace hdi::core::internal
