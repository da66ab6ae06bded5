/*
 * Supplies the fixed outline and paint that every added arrowhead gets: four anchors, each with
 * two handle points and a corner flag, and a style that fills black and paints no stroke.
 */
#include "plugin/arrowhead_shape.hpp"

#include "hdi/core/art_color.hpp"

namespace tolven {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

// Each entry gives the anchor first, then its two handles. Only the notch at the origin is smooth;
// the two barbs and the tip are corners.
std::vector<ArtboardSegPoint> arrowheadPoints() {
  // Deliberately not mirror-symmetric: these are the values the product has
  // always drawn with.
  return {
      ArtboardSegPoint(ArtboardPoint(0, 0), ArtboardPoint(0, 0.3606), ArtboardPoint(0, -0.3593),
                       /*isCorner=*/false),
      ArtboardSegPoint(ArtboardPoint(-0.3883, -1.5012), ArtboardPoint(-0.1921, -1.0115),
                       ArtboardPoint(1.0723, -0.9467), /*isCorner=*/true),
      ArtboardSegPoint(ArtboardPoint(5.7228, 0), ArtboardPoint(3.3771, -0.3593),
                       ArtboardPoint(3.3771, 0.3606), /*isCorner=*/true),
      ArtboardSegPoint(ArtboardPoint(-0.3883, 1.5024), ArtboardPoint(1.0723, 0.946),
                       ArtboardPoint(-0.1921, 1.0126), /*isCorner=*/true),
  };
}

hdi::core::PathStyle arrowheadPaintStyle() {
  // Every stroke field gets a value even though strokePaint is false, so no part of the returned
  // style is left at its default.
  hdi::core::PathStyle style;
  style.fillPaint = true;
  style.fill.color = hdi::core::ArtColor::black();
  style.fill.overprint = false;
  style.strokePaint = false;
  style.stroke.color = hdi::core::ArtColor::black();
  style.stroke.overprint = false;
  style.stroke.width = 0.5;
  style.stroke.dash = hdi::core::DashStyle{};
  style.stroke.cap = hdi::core::StrokeCapRound;
  style.stroke.join = hdi::core::StrokeJoinRound;
  style.stroke.miterLimit = 1.0;
  style.evenOdd = false;
  // Copied as it stands; nothing in the shown code reads it.
  style.resolution = 800.0;
  return style;
}

}  // namespace tolven
