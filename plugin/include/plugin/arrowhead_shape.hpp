// The arrowhead's outline and paint: the same for every target.
#pragma once

#include <vector>

#include "hdi/core/artboard_point.hpp"
#include "hdi/core/path_style.hpp"

namespace tolven {

// Four points around the origin, tip on +x, notch on the origin: notch, left
// barb, tip, right barb, for a closed path.
std::vector<hdi::core::ArtboardSegPoint> arrowheadPoints();

// Black fill, no stroke.
hdi::core::PathStyle arrowheadPaintStyle();

}  // namespace tolven
