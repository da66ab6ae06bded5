/*
 * Answers plug-in requests for the current Unix time, the local app-data folder, the OS version
 * and the network settings, reading each from the host's environment or platform objects. Each
 * function runs its body through suite::call with Thread::Any. A null output pointer is reported
 * as HDI_ERR_BAD_PARAMETER before anything is written. The two tables share their first two
 * functions.
 */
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

HdiErr getOsVersion(std::int32_t* major, std::int32_t* minor, std::int32_t* servicePack) {
  return suite::call(suite::Thread::Any, [&](Host& h) {
    // All three pointers are checked before any write, so a call with one null pointer changes
    // none of them.
    if (!major || !minor || !servicePack) return HDI_ERR_BAD_PARAMETER;
    const Version v = h.platform().osVersion();
    *major = v.major;
    *minor = v.minor;
    *servicePack = v.third;
    return HDI_ERR_NONE;
  });
}

HdiErr getNetworkSettings(const char** trustFile, const char* const** resolve,
                          std::int32_t* count) {
  return suite::call(suite::Thread::Any, [&](Host& h) {
    if (!trustFile || !resolve || !count) return HDI_ERR_BAD_PARAMETER;
    *trustFile = h.platform().trustFile();
    *resolve = h.platform().resolveEntries(*count);
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiSystemSuite& systemSuite() {
  static const HdiSystemSuite suite = {getTimeNow, getLocalAppDataFolder};
  return suite;
}

const HdiSystemSuite2& systemSuite2() {
  static const HdiSystemSuite2 suite = {getTimeNow, getLocalAppDataFolder, getOsVersion,
                                        getNetworkSettings};
  return suite;
}

}  // namespace host
