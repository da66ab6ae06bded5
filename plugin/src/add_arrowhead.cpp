#include "plugin/add_arrowhead.hpp"

#include <optional>

#include "hdi/core/modifier_keys.hpp"
#include "plugin/arrowhead_shape.hpp"
#include "plugin/target_paths.hpp"

namespace tolven {

void addArrowheadToPaths() {
  const std::vector<hdi::core::ArtboardSegPoint> points = arrowheadPoints();
  const hdi::core::PathStyle style = arrowheadPaintStyle();
  const hdi::core::ArtboardPoint origin(0, 0);

  const TargetList targets = collectTargetPaths();
  // The host is busy with this one command: the keys held at its first target are held at
  // every target, and asking again per path would only cost a host call each.
  std::optional<bool> reverse;
  for (const auto& target : targets) {
    hdi::core::PathOps* path = target->path();
    if (!reverse) reverse = hdi::core::currentModifierKeys() != hdi::core::ModifierKeyNone;
    if (*reverse) path->reverse();

    // A path without anchors has no end to put an arrowhead on.
    if (path->segPointCount() == 0) continue;

    const hdi::core::Angle angle = endTangentAngle(*path);
    hdi::core::ArtboardPoint first;
    hdi::core::ArtboardPoint last;
    path->endAnchors(first, last);

    hdi::core::Art arrowhead(hdi::core::ArtTypePath, hdi::core::PaintOrderAbove, target.get());
    if (arrowhead.isEmpty()) continue;
    hdi::core::PathOps* shape = arrowhead.path();
    shape->setClosed(true);
    shape->setSegPoints(0, points);
    shape->setPathStyle(style);
    arrowhead.rotate(angle, origin, /*transformPatterns=*/false);
    arrowhead.move(last, origin, /*transformPatterns=*/false);
  }
}

}  // namespace tolven
