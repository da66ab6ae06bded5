#include "hdi/core/path_ops.hpp"

#include <algorithm>

#include "coordinates.hpp"
#include "host_suites.hpp"
#include "style_conversion.hpp"

namespace hdi::core {
namespace {

using internal::fromHost;
using internal::toHost;

bool readSegment(HdiArtHandle art, int32_t index, HdiPathSegment& segment) {
  const HdiPathSuite* paths = internal::pathSuite();
  return paths != nullptr && paths->getPathSegments(art, index, 1, &segment) == HDI_ERR_NONE;
}

int32_t pieceCount(int32_t segments, bool closed) {
  if (closed) {
    return segments;
  }
  return segments < 2 ? 0 : segments - 1;
}

std::unique_ptr<Bezier> pointPiece(const ArtboardPoint& point) {
  return std::make_unique<Bezier>(point, point, point, point);
}

}  // namespace

PathStyle PathOps::pathStyle() const {
  const HdiPathStyleSuite* styles = internal::pathStyleSuite();
  HdiPathStyle style{};
  if (styles == nullptr || styles->getPathStyle(art_, &style) != HDI_ERR_NONE) {
    return PathStyle();
  }
  return fromHost(style);
}

void PathOps::setPathStyle(const PathStyle& style) {
  if (const HdiPathStyleSuite* styles = internal::pathStyleSuite()) {
    const HdiPathStyle host = toHost(style);
    styles->setPathStyle(art_, &host);
  }
}

bool PathOps::isClosed() const {
  const HdiPathSuite* paths = internal::pathSuite();
  HdiBool closed = 0;
  return paths != nullptr && paths->getPathClosed(art_, &closed) == HDI_ERR_NONE && closed != 0;
}

void PathOps::setClosed(bool closed) {
  if (const HdiPathSuite* paths = internal::pathSuite()) {
    paths->setPathClosed(art_, closed ? 1 : 0);
  }
}

int32_t PathOps::bezierCount() const {
  return pieceCount(segPointCount(), isClosed());
}

std::unique_ptr<Bezier> PathOps::bezierAt(int32_t index) const {
  const int32_t segments = segPointCount();
  if (segments < 2) {
    HdiPathSegment only{};
    if (segments == 1 && readSegment(art_, 0, only)) {
      return pointPiece(fromHost(only.p));
    }
    return pointPiece(ArtboardPoint());
  }
  const int32_t first = std::clamp(index, 0, pieceCount(segments, isClosed()) - 1);
  // The closing piece of a closed path runs from the last segment back to segment 0.
  const int32_t second = (first + 1) % segments;
  HdiPathSegment from{};
  HdiPathSegment to{};
  if (!readSegment(art_, first, from) || !readSegment(art_, second, to)) {
    return pointPiece(ArtboardPoint());
  }
  return std::make_unique<Bezier>(fromHost(from.p), fromHost(from.out), fromHost(to.in),
                                  fromHost(to.p));
}

void PathOps::reverse() {
  if (const HdiPathSuite* paths = internal::pathSuite()) {
    paths->reversePathSegments(art_);
  }
}

void PathOps::endAnchors(ArtboardPoint& first, ArtboardPoint& last) const {
  const int32_t segments = segPointCount();
  if (segments == 0) {
    return;
  }
  HdiPathSegment segment{};
  if (readSegment(art_, 0, segment)) {
    first = fromHost(segment.p);
  }
  if (readSegment(art_, segments - 1, segment)) {
    last = fromHost(segment.p);
  }
}

int32_t PathOps::segPointCount() const {
  const HdiPathSuite* paths = internal::pathSuite();
  int32_t count = 0;
  if (paths == nullptr || paths->getPathSegmentCount(art_, &count) != HDI_ERR_NONE) {
    return 0;
  }
  return std::max(count, 0);
}

std::vector<ArtboardSegPoint> PathOps::segPoints() const {
  const int32_t count = segPointCount();
  const HdiPathSuite* paths = internal::pathSuite();
  std::vector<HdiPathSegment> host(static_cast<std::size_t>(count));
  if (count == 0 || paths == nullptr ||
      paths->getPathSegments(art_, 0, count, host.data()) != HDI_ERR_NONE) {
    return {};
  }
  std::vector<ArtboardSegPoint> points;
  points.reserve(host.size());
  for (const HdiPathSegment& segment : host) {
    points.push_back(fromHost(segment));
  }
  return points;
}

void PathOps::setSegPoints(int32_t start, const std::vector<ArtboardSegPoint>& points) {
  const HdiPathSuite* paths = internal::pathSuite();
  if (paths == nullptr || points.empty() || start < 0) {
    return;
  }
  std::vector<HdiPathSegment> host;
  host.reserve(points.size());
  for (const ArtboardSegPoint& point : points) {
    host.push_back(toHost(point));
  }
  paths->setPathSegments(art_, start, static_cast<int32_t>(host.size()), host.data());
}

}  // namespace hdi::core
