/* What the host application tells about itself, and the user's browser. */
#ifndef HDI_RUNTIME_SUITE_H
#define HDI_RUNTIME_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_RUNTIME_SUITE "AI Runtime Suite"
#define HDI_RUNTIME_SUITE_VERSION 1

typedef struct HdiRuntimeSuite {
  /* [any-thread] The host's version: major, minor, revision. */
  HdiErr (*getAppVersion)(int32_t* major, int32_t* minor, int32_t* revision);
} HdiRuntimeSuite;

#define HDI_URL_SUITE "AI URL Suite"
#define HDI_URL_SUITE_VERSION 1

typedef struct HdiUrlSuite {
  /* [main-thread] Whether a web browser is available. */
  HdiErr (*isBrowserAvailable)(HdiBool* available);
  /* [main-thread] Opens url (copied) in the user's default browser.
   * HDI_ERR_REFUSED when no browser is available. */
  HdiErr (*openUrl)(const char* url);
} HdiUrlSuite;

#ifdef __cplusplus
}
#endif

#endif
