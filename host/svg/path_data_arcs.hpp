// Elliptical arcs of path data as cubic pieces.
#pragma once

#include <vector>

#include "host/document/document.hpp"

namespace host::svg_detail {

// One cubic piece: handles c1, c2 and the anchor it ends on.
struct CubicPiece {
  Point c1, c2, end;
};

struct ArcParameters {
  double rx = 0, ry = 0;
  double rotationDegrees = 0;
  bool largeArc = false;
  bool sweep = false;
};

// The arc from `from` to `to` as SVG draws it: pieces of at most 90 degrees,
// the last ending exactly on `to`. Empty when the endpoints coincide; one
// straight piece (handles on its anchors) when a radius is 0. Radii too small
// to reach are scaled up; negative ones count as positive.
std::vector<CubicPiece> arcToCubics(Point from, Point to, const ArcParameters& arc);

}  // namespace host::svg_detail
