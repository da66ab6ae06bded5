/* The segments of path art. */
#ifndef HDI_PATH_SUITE_H
#define HDI_PATH_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_PATH_SUITE "AI Path Suite"
#define HDI_PATH_SUITE_VERSION 1

/* One anchor with its handles, in document coordinates. in shapes the curve
 * arriving at p, out the one leaving it. corner: the handles are independent. */
typedef struct HdiPathSegment {
  HdiPoint p;
  HdiPoint in;
  HdiPoint out;
  HdiBool corner;
} HdiPathSegment;

typedef struct HdiPathSuite {
  /* [main-thread] All of these take path art; other art gives HDI_ERR_WRONG_ART. */
  HdiErr (*getPathSegmentCount)(HdiArtHandle path, int32_t* count);
  /* [main-thread] Grows (new segments at the last anchor, handles retracted)
   * or shrinks the path to count segments. */
  HdiErr (*setPathSegmentCount)(HdiArtHandle path, int32_t count);
  /* [main-thread] Copies count segments from index start into segments.
   * HDI_ERR_BAD_PARAMETER when the range leaves the path. */
  HdiErr (*getPathSegments)(HdiArtHandle path, int32_t start, int32_t count,
                            HdiPathSegment* segments);
  /* [main-thread] Writes count segments from index start, growing the path
   * when the range runs past its end. start may not exceed the count. */
  HdiErr (*setPathSegments)(HdiArtHandle path, int32_t start, int32_t count,
                            const HdiPathSegment* segments);
  HdiErr (*getPathClosed)(HdiArtHandle path, HdiBool* closed);
  HdiErr (*setPathClosed)(HdiArtHandle path, HdiBool closed);
  /* [main-thread] The same outline run the other way: segment order reversed
   * and each segment's in and out handles swapped. */
  HdiErr (*reversePathSegments)(HdiArtHandle path);
} HdiPathSuite;

#ifdef __cplusplus
}
#endif

#endif
