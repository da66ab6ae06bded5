/* Transforms of art. */
#ifndef HDI_TRANSFORM_SUITE_H
#define HDI_TRANSFORM_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_TRANSFORM_ART_SUITE "AI Transform Art Suite"
#define HDI_TRANSFORM_ART_SUITE_VERSION 1

#define HDI_TRANSFORM_OBJECTS 1 /* the art's own geometry */

typedef struct HdiTransformArtSuite {
  /* [main-thread] Applies matrix (document coordinates) to the art; for a
   * group to each member. lineScale scales stroke widths. */
  HdiErr (*transformArt)(HdiArtHandle art, const HdiMatrix* matrix, double lineScale,
                         int32_t flags);
} HdiTransformArtSuite;

#ifdef __cplusplus
}
#endif

#endif
