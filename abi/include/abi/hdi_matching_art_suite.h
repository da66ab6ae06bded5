/* Queries of art by type and attributes. */
#ifndef HDI_MATCHING_ART_SUITE_H
#define HDI_MATCHING_ART_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_MATCHING_ART_SUITE "AI Matching Art Suite"
#define HDI_MATCHING_ART_SUITE_VERSION 1

/* Art matches a spec when its type is spec.type (HDI_ART_ANY for any) and
 * (its attributes & whichAttr) == attr. */
#define HDI_ART_ANY (-1)

typedef struct HdiMatchingArtSpec {
  int32_t type;
  int32_t whichAttr;
  int32_t attr;
} HdiMatchingArtSpec;

typedef struct HdiMatchingArtSuite {
  /* [main-thread] All art of the current document, groups' contents included,
   * that matches any of the specs, bottom to top in paint order. *matches is
   * host-allocated (NULL when *count is 0); the caller frees it with
   * releaseMatchingArt. HDI_ERR_NO_DOCUMENT when no document is open. */
  HdiErr (*getMatchingArt)(const HdiMatchingArtSpec* specs, int32_t specCount,
                           HdiArtHandle** matches, int32_t* count);
  /* [main-thread] Frees a list from getMatchingArt; NULL is allowed. */
  HdiErr (*releaseMatchingArt)(HdiArtHandle* matches);
} HdiMatchingArtSuite;

#ifdef __cplusplus
}
#endif

#endif
