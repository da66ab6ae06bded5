/*
 * Finds the selected paths that are stroked and open, deselects every other selected path, and
 * computes the tangent direction at the point where a path ends.
 */
#include "plugin/target_paths.hpp"

#include "hdi/core/active_document.hpp"
#include "hdi/core/art_matching.hpp"
#include "hdi/core/bezier.hpp"
#include "hdi/core/host_app.hpp"
#include "hdi/core/path_style.hpp"

namespace tolven {

TargetList collectTargetPaths() {
  const std::vector<hdi::core::MatchArtSpec> criteria{hdi::core::MatchArtSpec(
      hdi::core::MatchArtTypePath, hdi::core::MatchAttrSelected, hdi::core::MatchModeAttrSet)};

  hdi::core::ActiveDocument* document = hdi::core::HostApp::instance()->currentDocument();
  // With no current document there is nothing to match, and nothing gets deselected.
  if (!document) return {};
  TargetList targets = document->matchingArt(criteria);

  for (auto it = targets.begin(); it != targets.end();) {
    hdi::core::PathOps* path = (*it)->path();
    // The closed test is only asked of stroked paths.
    const bool keep = path && path->pathStyle().strokePaint && !path->isClosed();
    if (keep) {
      ++it;
    } else {
      (*it)->deselect();
      it = targets.erase(it);
    }
  }
  return targets;
}

hdi::core::Angle endTangentAngle(const hdi::core::PathOps& path) {
  const std::int32_t pieces = path.bezierCount();
  // Takes the piece at bezierCount() - 1, so the path needs at least one piece; t = 1.0 then gives
  // the tangent at that piece's end point.
  const std::unique_ptr<hdi::core::Bezier> last = path.bezierAt(pieces - 1);
  return last->tangentAngle(1.0);
}

}  // namespace tolven
