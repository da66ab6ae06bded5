// The clock and the application-data folder of the kit's storage, from the
// host's system suite.
#include "host_environment.hpp"

#include "host_suites.hpp"

namespace hdi::core::internal {

bool hostTimeNow(std::int64_t& unixSeconds) {
  const HdiSystemSuite* system = systemSuite();
  return system != nullptr && system->getTimeNow(&unixSeconds) == HDI_ERR_NONE;
}

bool hostLocalAppDataFolder(std::string& folder) {
  const HdiSystemSuite* system = systemSuite();
  const char* path = nullptr;
  if (system == nullptr || system->getLocalAppDataFolder(&path) != HDI_ERR_NONE ||
      path == nullptr) {
    return false;
  }
  folder = path;
  return true;
}

}  // namespace hdi::core::internal
