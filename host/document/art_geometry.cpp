/*
 * Affine geometry for art: composing and applying matrices, reversing a path and transforming a
 * tree of art. transformArt walks the tree, and transformOne moves path anchors and handles,
 * scales strokes and composes placements, flagging geometry changes in art.changes.
 */
#include <algorithm>
#include <utility>

#include "host/document/document.hpp"

namespace host {

// With x' = a x + c y + tx and y' = b x + d y + ty, the product applies second first, then first.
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
  // Reversing the order alone would leave each anchor's handles pointing the old way, so in and
  // out are swapped too.
  path.segments.reverse();
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    Segment s = path.segments[i];
    std::swap(s.in, s.out);
    path.segments.set(i, s);
  }
  // XOR, so reversing twice clears the flag again.
  path.changes ^= kReversed;
}

namespace {

void transformOne(Art& art, const Matrix& m, double lineScale) {
  switch (art.kind) {
    case ArtKind::Path:
      for (std::size_t i = 0; i < art.segments.size(); ++i) {
        Segment s = art.segments[i];
        s.p = apply(m, s.p);
        s.in = apply(m, s.in);
        s.out = apply(m, s.out);
        art.segments.set(i, s);
      }
      art.changes |= kReshaped;
      // A compound path only has its stroke scaled here; any children are reached by
      // transformArt's walk.
      [[fallthrough]];
    case ArtKind::CompoundPath:
      if (lineScale != 1) {
        // Shared again with the art scaled alike.
        PaintStyle style = art.style;
        // Width, dash lengths and dash offset scale together; e.g. lineScale 2 turns width 1 with
        // dash {3, 1} into width 2 with dash {6, 2}.
        style.strokeWidth *= lineScale;
        for (double& d : style.dash) d *= lineScale;
        style.dashOffset *= lineScale;
        art.style = style;
      }
      break;
    case ArtKind::Text:
    case ArtKind::Image:
    case ArtKind::Placed: {
      // Placement is kept in SVG coordinates, whose y axis is ours negated.
      const Matrix flip{1, 0, 0, -1, 0, 0};
      // Conjugating by the flip turns m into its equivalent in SVG coordinates, which is then
      // applied after the existing placement.
      art.placement = flip * m * flip * art.placement;
      art.changes |= kMoved;
      break;
    }
    case ArtKind::Layer:
    case ArtKind::Group:
      break;
  }
}

}  // namespace

void transformArt(Art& art, const Matrix& m, double lineScale) {
  // Most art transformed is one path: no list of pending art for it.
  if (art.children.empty()) {
    transformOne(art, m, lineScale);
    return;
  }
  // Without recursion: groups nest as deep as their files do.
  std::vector<Art*> pending{&art};
  while (!pending.empty()) {
    Art* next = pending.back();
    pending.pop_back();
    transformOne(*next, m, lineScale);
    for (Art& child : next->children) pending.push_back(&child);
  }
}

}  // namespace host
