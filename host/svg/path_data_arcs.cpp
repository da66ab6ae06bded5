/*
 * Converts one SVG elliptical arc into cubic pieces. The endpoint form is turned into centre form
 * (centre, start angle and sweep angle), and the sweep is split into pieces of at most a quarter
 * turn. Each piece is approximated on the unit circle and then mapped onto the rotated ellipse.
 */
#include "host/svg/path_data_arcs.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::svg_detail {

namespace {

// Angle from u to v, in (-pi, pi].
double angleBetween(double ux, double uy, double vx, double vy) {
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

}  // namespace

std::vector<CubicPiece> arcToCubics(Point from, Point to, const ArcParameters& arc) {
  if (from == to) return {};
  double rx = std::abs(arc.rx), ry = std::abs(arc.ry);
  if (rx == 0 || ry == 0) return {CubicPiece{from, to, to}};

  // From the endpoints to the centre, as the SVG implementation notes give it.
  const double phi = arc.rotationDegrees * std::numbers::pi / 180;
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
  const double x1 = cosPhi * hx + sinPhi * hy;
  const double y1 = -sinPhi * hx + cosPhi * hy;
  // Above 1 the ellipse cannot reach both endpoints; scaling both radii by sqrt(lambda) makes it
  // just reach them. From (0,0) to (10,0) with radii 1: lambda is 25, the radii become 5 and the
  // centre is (5,0).
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    const double grow = std::sqrt(lambda);
    rx *= grow;
    ry *= grow;
  }
  const double rx2 = rx * rx, ry2 = ry * ry;
  const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
  // Clamped because rounding after scaling can leave a tiny negative value.
  const double square = std::max(0.0, (rx2 * ry2 - denominator) / denominator);
  // Picks which of the two possible centres the flags ask for.
  const double root = (arc.largeArc == arc.sweep ? -1 : 1) * std::sqrt(square);
  const double cxp = root * rx * y1 / ry;
  const double cyp = -root * ry * x1 / rx;
  const double cx = cosPhi * cxp - sinPhi * cyp + (from.x + to.x) / 2;
  const double cy = sinPhi * cxp + cosPhi * cyp + (from.y + to.y) / 2;

  const double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
  const double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
  const double theta = std::atan2(uy, ux);
  double delta = angleBetween(ux, uy, vx, vy);
  // The sweep flag sets the turning sign: sweep 1 turns positive, 0 turns negative.
  if (!arc.sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (arc.sweep && delta < 0) delta += 2 * std::numbers::pi;

  // A hair over a quarter turn from rounding still fits in one piece per quarter.
  const int count =
      std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
  const double step = delta / count;
  // Handle length for a unit-circle piece of angle step; a quarter turn gives about 0.552.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  const auto place = [&](double x, double y) {
    return Point{cx + rx * cosPhi * x - ry * sinPhi * y, cy + rx * sinPhi * x + ry * cosPhi * y};
  };

  std::vector<CubicPiece> pieces;
  pieces.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double a = theta + step * i, b = theta + step * (i + 1);
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    // The last anchor is `to` itself, so rounding never moves the endpoint.
    const Point end = i + 1 == count ? to : place(cb, sb);
    pieces.push_back({place(ca - k * sa, sa + k * ca), place(cb + k * sb, sb - k * cb), end});
  }
  return pieces;
}

}  // namespace host::svg_detail
