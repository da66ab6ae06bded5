#pragma once

#include "abi/hdi_path_suite.h"
#include "abi/hdi_types.h"
#include "hdi/core/artboard_point.hpp"

// The artboard frame is the host's document frame with y negated: same origin, no scaling.
namespace hdi::core::internal {

inline HdiPoint toHost(const ArtboardPoint& point) {
  return HdiPoint{point.x, -point.y};
}

inline ArtboardPoint fromHost(const HdiPoint& point) {
  return ArtboardPoint(point.x, -point.y);
}

inline HdiPathSegment toHost(const ArtboardSegPoint& segment) {
  return HdiPathSegment{toHost(segment.p), toHost(segment.in), toHost(segment.out),
                        static_cast<HdiBool>(segment.corner ? 1 : 0)};
}

inline ArtboardSegPoint fromHost(const HdiPathSegment& segment) {
  return ArtboardSegPoint(fromHost(segment.p), fromHost(segment.in), fromHost(segment.out),
                          segment.corner != 0);
}

}  // namespace hdi::core::internal
