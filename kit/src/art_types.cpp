/*
 * Translates art types and paint orders between the kit's enums and the host's constants, falling
 * back to one value for anything without a match.
 */
#include "art_types.hpp"

#include "abi/hdi_art_suite.h"

namespace hdi::core::internal {

int32_t toHostArtType(ArtType type) {
  switch (type) {
    case ArtTypeGroup:
      return HDI_ART_GROUP;
    case ArtTypePath:
      return HDI_ART_PATH;
    case ArtTypeCompoundPath:
      return HDI_ART_COMPOUND_PATH;
    case ArtTypeText:
      return HDI_ART_TEXT;
    case ArtTypePlaced:
      return HDI_ART_PLACED;
    // Listing every enumerator without a default keeps compiler switch warnings when the enum
    // grows.
    case ArtTypeUnknown:
      break;
  }
  return HDI_ART_UNKNOWN;
}

ArtType fromHostArtType(int32_t type) {
  switch (type) {
    case HDI_ART_GROUP:
      return ArtTypeGroup;
    case HDI_ART_PATH:
      return ArtTypePath;
    case HDI_ART_COMPOUND_PATH:
      return ArtTypeCompoundPath;
    case HDI_ART_TEXT:
      return ArtTypeText;
    case HDI_ART_PLACED:
      return ArtTypePlaced;
    default:
      return ArtTypeUnknown;
  }
}

int32_t toHostPaintOrder(PaintOrder order) {
  switch (order) {
    case PaintOrderAbove:
      return HDI_PLACE_ABOVE;
    case PaintOrderBelow:
      return HDI_PLACE_BELOW;
    case PaintOrderInsideOnTop:
      return HDI_PLACE_INSIDE_ON_TOP;
    case PaintOrderInsideOnBottom:
      return HDI_PLACE_INSIDE_ON_BOTTOM;
  }
  // Reached for a value outside the enum; Art's constructor treats 0 as no order and makes
  // nothing.
  return 0;
}

}  // namespace hdi::core::internal
