#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr getTimeNow(std::int64_t* unixSeconds) {
  return suite::call(suite::Thread::Any, [&](Host& h) {
    if (!unixSeconds) return HDI_ERR_BAD_PARAMETER;
    *unixSeconds = h.environment().timeNow();
    return HDI_ERR_NONE;
  });
}

HdiErr getLocalAppDataFolder(const char** path) {
  return suite::call(suite::Thread::Any, [&](Host& h) {
    if (!path) return HDI_ERR_BAD_PARAMETER;
    *path = h.environment().appDataFolder();
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiSystemSuite& systemSuite() {
  static const HdiSystemSuite suite = {getTimeNow, getLocalAppDataFolder};
  return suite;
}

}  // namespace host
