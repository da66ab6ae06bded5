/* Art objects of the current document: creation, kind, attributes, tree. */
#ifndef HDI_ART_SUITE_H
#define HDI_ART_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_ART_SUITE "AI Art Suite"
#define HDI_ART_SUITE_VERSION 1

/* Art types. */
#define HDI_ART_UNKNOWN 0
#define HDI_ART_GROUP 1
#define HDI_ART_PATH 2
#define HDI_ART_COMPOUND_PATH 3
#define HDI_ART_TEXT 4
#define HDI_ART_PLACED 5
#define HDI_ART_LAYER 6 /* the group that holds a layer's art */

/* Paint orders for newArt, relative to the prep art. */
#define HDI_PLACE_ABOVE 1
#define HDI_PLACE_BELOW 2
#define HDI_PLACE_INSIDE_ON_TOP 3
#define HDI_PLACE_INSIDE_ON_BOTTOM 4

/* User attribute bits. */
#define HDI_ART_SELECTED 0x1
#define HDI_ART_LOCKED 0x2
#define HDI_ART_HIDDEN 0x4
#define HDI_ART_FULLY_SELECTED 0x8

typedef struct HdiArtSuite {
  /* [main-thread] Creates empty art of type (HDI_ART_PATH or HDI_ART_GROUP)
   * at paintOrder relative to prep, in prep's group or layer. */
  HdiErr (*newArt)(int32_t type, int32_t paintOrder, HdiArtHandle prep, HdiArtHandle* art);
  /* [main-thread] One of the HDI_ART_ types. */
  HdiErr (*getArtType)(HdiArtHandle art, int32_t* type);
  /* [main-thread] *attributes = the art's attribute bits that are in mask. */
  HdiErr (*getArtUserAttr)(HdiArtHandle art, int32_t mask, int32_t* attributes);
  /* [main-thread] Sets the bits of mask to their values in attributes. */
  HdiErr (*setArtUserAttr)(HdiArtHandle art, int32_t mask, int32_t attributes);
  /* [main-thread] The first (bottom-most) child of a group, layer or compound
   * path; *child NULL when there is none. */
  HdiErr (*getArtFirstChild)(HdiArtHandle art, HdiArtHandle* child);
  /* [main-thread] The next art above in the same parent; NULL at the top. */
  HdiErr (*getArtSibling)(HdiArtHandle art, HdiArtHandle* sibling);
} HdiArtSuite;

#ifdef __cplusplus
}
#endif

#endif
