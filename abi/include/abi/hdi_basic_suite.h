/* The suite through which every other suite is found. */
#ifndef HDI_BASIC_SUITE_H
#define HDI_BASIC_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_BASIC_SUITE "SP Basic Suite"
#define HDI_BASIC_SUITE_VERSION 1

typedef struct HdiBasicSuite {
  /* [any-thread] Looks up the suite of that name and version. On success
   * *table points at the host's table, valid until the plug-in is unloaded.
   * An unknown name or version gives HDI_ERR_SUITE_NOT_FOUND and *table NULL. */
  HdiErr (*acquireSuite)(const char* name, int32_t version, const void** table);
  /* [any-thread] Balances one acquireSuite. */
  HdiErr (*releaseSuite)(const char* name, int32_t version);
} HdiBasicSuite;

#ifdef __cplusplus
}
#endif

#endif
