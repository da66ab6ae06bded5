#include "hdi/core/bezier.hpp"

#include <cmath>

namespace hdi::core {
namespace {

// The double just below 0.0001. A handle nearer its anchor than this in both coordinates counts
// as retracted.
constexpr double kRetractedTolerance = 9.999999999999999e-05;

bool retracted(const ArtboardPoint& handle, const ArtboardPoint& anchor) {
  return std::abs(handle.x - anchor.x) < kRetractedTolerance &&
         std::abs(handle.y - anchor.y) < kRetractedTolerance;
}

// The artboard frame's y runs down the page while angles grow counter-clockwise on it.
Angle directionAngle(double dx, double dy) {
  return Angle::Radians(-std::atan2(dy, dx));
}

}  // namespace

Bezier::Bezier(const ArtboardPoint& start, const ArtboardPoint& startHandle,
               const ArtboardPoint& endHandle, const ArtboardPoint& end)
    : p0(start), p1(startHandle), p2(endHandle), p3(end) {}

Angle Bezier::tangentAngle(double t) const {
  if (!(t > 0.0)) {
    // At the start the derivative vanishes with a retracted handle; the curve then leaves
    // towards the other handle.
    const ArtboardPoint& toward = retracted(p1, p0) ? p2 : p1;
    return directionAngle(toward.x - p0.x, toward.y - p0.y);
  }
  if (t >= 1.0) {
    const ArtboardPoint& from = retracted(p2, p3) ? p1 : p2;
    return directionAngle(p3.x - from.x, p3.y - from.y);
  }
  const double u = 1.0 - t;
  const double a = 3.0 * u * u;
  const double b = 6.0 * u * t;
  const double c = 3.0 * t * t;
  return directionAngle(a * (p1.x - p0.x) + b * (p2.x - p1.x) + c * (p3.x - p2.x),
                        a * (p1.y - p0.y) + b * (p2.y - p1.y) + c * (p3.y - p2.y));
}

}  // namespace hdi::core
