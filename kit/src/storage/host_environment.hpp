#pragma once

#include <cstdint>
#include <string>

// What the kit's storage asks of the host. The kit defines these over the host's system suite;
// tests define their own.
namespace hdi::core::internal {

// The host's clock in seconds since 1970-01-01T00:00:00Z; false when the host cannot tell.
bool hostTimeNow(std::int64_t& unixSeconds);

// The user's local application-data folder, UTF-8, without a trailing separator; false when the
// host cannot tell.
bool hostLocalAppDataFolder(std::string& folder);

}  // namespace hdi::core::internal
