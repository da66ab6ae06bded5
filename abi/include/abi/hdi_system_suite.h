/* What the operating system tells about the user's environment. */
#ifndef HDI_SYSTEM_SUITE_H
#define HDI_SYSTEM_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_SYSTEM_SUITE "HDI System Suite"
#define HDI_SYSTEM_SUITE_VERSION 1

typedef struct HdiSystemSuite {
  /* [any-thread] The system clock: seconds since 1970-01-01T00:00:00Z. */
  HdiErr (*getTimeNow)(int64_t* unixSeconds);
  /* [any-thread] The user's local application-data folder, UTF-8, without a
   * trailing separator. Host-owned; valid until the plug-in is unloaded. */
  HdiErr (*getLocalAppDataFolder)(const char** path);
} HdiSystemSuite;

/* Version 2: version 1 and the operating system's version and network
 * settings. */
#define HDI_SYSTEM_SUITE_VERSION_2 2

typedef struct HdiSystemSuite2 {
  HdiErr (*getTimeNow)(int64_t* unixSeconds);
  HdiErr (*getLocalAppDataFolder)(const char** path);
  /* [any-thread] The system's version: major, minor, service-pack major. */
  HdiErr (*getOsVersion)(int32_t* major, int32_t* minor, int32_t* servicePack);
  /* [any-thread] Network settings. *trustFile: a PEM file of the certificates
   * the system trusts, NULL for the system's own store. *resolve: count
   * entries "HOST:PORT:ADDRESS" that override name resolution. All
   * host-owned, valid until the plug-in is unloaded. */
  HdiErr (*getNetworkSettings)(const char** trustFile, const char* const** resolve, int32_t* count);
} HdiSystemSuite2;

#ifdef __cplusplus
}
#endif

#endif
