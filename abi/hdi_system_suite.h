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

#ifdef __cplusplus
}
#endif

#endif
