// Which paths get an arrowhead, and the direction in which a path ends.
#pragma once

#include <memory>
#include <vector>

#include "hdi/core/angle.hpp"
#include "hdi/core/art.hpp"
#include "hdi/core/path_ops.hpp"

namespace tolven {

using TargetList = std::vector<std::unique_ptr<hdi::core::Art>>;

// The selected open stroked paths of the current document, in the host's
// order. Every other selected path loses its selection; other selected art
// keeps it.
TargetList collectTargetPaths();

// The tangent angle at the very end of the path's last Bezier piece.
hdi::core::Angle endTangentAngle(const hdi::core::PathOps& path);

}  // namespace tolven
