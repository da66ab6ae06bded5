#include <algorithm>
#include <utility>

#include "host/document/document.hpp"

namespace host {

Matrix operator*(const Matrix& first, const Matrix& second) {
  return Matrix{first.a * second.a + first.c * second.b,
                first.b * second.a + first.d * second.b,
                first.a * second.c + first.c * second.d,
                first.b * second.c + first.d * second.d,
                first.a * second.tx + first.c * second.ty + first.tx,
                first.b * second.tx + first.d * second.ty + first.ty};
}

Point apply(const Matrix& m, Point p) {
  return Point{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

void reversePath(Art& path) {
  if (path.kind != ArtKind::Path) return;
  std::reverse(path.segments.begin(), path.segments.end());
  for (Segment& s : path.segments) std::swap(s.in, s.out);
}

void transformArt(Art& art, const Matrix& m, double lineScale) {
  switch (art.kind) {
    case ArtKind::Path:
      for (Segment& s : art.segments) {
        s.p = apply(m, s.p);
        s.in = apply(m, s.in);
        s.out = apply(m, s.out);
      }
      art.style.strokeWidth *= lineScale;
      for (double& d : art.style.dash) d *= lineScale;
      art.style.dashOffset *= lineScale;
      break;
    case ArtKind::Text:
    case ArtKind::Image: {
      // Placement is kept in SVG coordinates, whose y axis is ours negated.
      const Matrix flip{1, 0, 0, -1, 0, 0};
      art.placement = flip * m * flip * art.placement;
      break;
    }
    case ArtKind::Layer:
    case ArtKind::Group:
      break;
  }
  for (auto& child : art.children) transformArt(*child, m, lineScale);
}

}  // namespace host
