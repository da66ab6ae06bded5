#pragma once

#include "hdi/core/angle.hpp"
#include "hdi/core/artboard_point.hpp"

namespace hdi::core {

// One cubic piece of a path in the artboard frame: p0 the start anchor, p1 its out handle, p2 the
// in handle of the end anchor, p3 the end anchor.
class Bezier {
 public:
  Bezier(const ArtboardPoint& start, const ArtboardPoint& startHandle,
         const ArtboardPoint& endHandle, const ArtboardPoint& end);

  // The direction of travel at t (clamped to [0, 1]). At an end whose handle is retracted onto
  // its anchor the direction is taken from the other handle; a zero direction gives 0.
  Angle tangentAngle(double t) const;

  ArtboardPoint p0;
  ArtboardPoint p1;
  ArtboardPoint p2;
  ArtboardPoint p3;
};

}  // namespace hdi::core
