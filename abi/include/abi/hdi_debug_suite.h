/* The debugger's output channel. */
#ifndef HDI_DEBUG_SUITE_H
#define HDI_DEBUG_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_DEBUG_SUITE "HDI Debug Suite"
#define HDI_DEBUG_SUITE_VERSION 1

typedef struct HdiDebugSuite {
  /* [any-thread] Writes text (copied) to the debugger's output. */
  HdiErr (*outputDebugString)(const char* text);
} HdiDebugSuite;

#ifdef __cplusplus
}
#endif

#endif
