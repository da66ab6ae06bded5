/* The paint style of path art. */
#ifndef HDI_PATH_STYLE_SUITE_H
#define HDI_PATH_STYLE_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_PATH_STYLE_SUITE "AI Path Style Suite"
#define HDI_PATH_STYLE_SUITE_VERSION 1

#define HDI_COLOR_NONE 0
#define HDI_COLOR_GRAY 1 /* gray: ink amount, 0 white, 1 black */
#define HDI_COLOR_RGB 2  /* red, green, blue: 0 to 1 */

typedef struct HdiColor {
  int32_t kind;
  double gray;
  double red, green, blue;
} HdiColor;

#define HDI_MAX_DASH 6

typedef struct HdiDash {
  int32_t length; /* values used, 0 for a solid line */
  double offset;
  double values[HDI_MAX_DASH];
} HdiDash;

#define HDI_CAP_BUTT 0
#define HDI_CAP_ROUND 1
#define HDI_CAP_PROJECTING 2
#define HDI_JOIN_MITER 0
#define HDI_JOIN_ROUND 1
#define HDI_JOIN_BEVEL 2

typedef struct HdiFillStyle {
  HdiColor color;
  HdiBool overprint;
} HdiFillStyle;

typedef struct HdiStrokeStyle {
  HdiColor color;
  HdiBool overprint;
  double width;
  HdiDash dash;
  int32_t cap;
  int32_t join;
  double miterLimit;
} HdiStrokeStyle;

typedef struct HdiPathStyle {
  HdiBool fillPaint;
  HdiFillStyle fill;
  HdiBool strokePaint;
  HdiStrokeStyle stroke;
  HdiBool evenOdd;
  double resolution;
} HdiPathStyle;

typedef struct HdiPathStyleSuite {
  /* [main-thread] Copies the path's style into *style. */
  HdiErr (*getPathStyle)(HdiArtHandle path, HdiPathStyle* style);
  /* [main-thread] Gives the path a copy of *style. HDI_ERR_BAD_PARAMETER for
   * an unknown cap, join or colour kind, a negative width or a dash length
   * out of range. */
  HdiErr (*setPathStyle)(HdiArtHandle path, const HdiPathStyle* style);
} HdiPathStyleSuite;

#ifdef __cplusplus
}
#endif

#endif
