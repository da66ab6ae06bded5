#pragma once

namespace hdi::core {

// A point in the artboard frame: document units, x growing to the right and y growing down the
// page. The host's document coordinates are the same with y negated; the kit converts every point
// that crosses to the host.
struct ArtboardPoint {
  double x = 0;
  double y = 0;

  ArtboardPoint() = default;
  ArtboardPoint(double px, double py) : x(px), y(py) {}

  friend bool operator==(const ArtboardPoint&, const ArtboardPoint&) = default;
};

// One anchor of a path with its handles: in shapes the curve arriving at p, out the one leaving
// it. A corner point's handles are independent of each other.
struct ArtboardSegPoint {
  ArtboardPoint p;
  ArtboardPoint in;
  ArtboardPoint out;
  bool corner = true;

  ArtboardSegPoint() = default;
  ArtboardSegPoint(const ArtboardPoint& anchor, const ArtboardPoint& inHandle,
                   const ArtboardPoint& outHandle, bool isCorner)
      : p(anchor), in(inHandle), out(outHandle), corner(isCorner) {}

  friend bool operator==(const ArtboardSegPoint&, const ArtboardSegPoint&) = default;
};

}  // namespace hdi::core
