/*
 * Reads and edits path art through the host's path suite, keeping what it reads so that repeated
 * questions skip host calls. Segment count and closedness are cached in the PathOps object under a
 * stamp from readStamp. Up to two segments are cached per art in the main-thread KnownSegments.
 * Both caches count only while their stamp holds, which ends at forgetDocument. Every edit of
 * segments or closedness goes through edited() with made_, and nothing is cached off the main
 * thread.
 */
#include "hdi/core/path_ops.hpp"

#include <algorithm>

#include "coordinates.hpp"
#include "host_suites.hpp"
#include "known_path.hpp"
#include "style_conversion.hpp"

namespace hdi::core {
namespace {

using internal::fromHost;
using internal::toHost;

// Segment index of art, from what is known of the path (null: nothing may be kept) or else from
// the host.
bool readSegment(HdiArtHandle art, internal::KnownSegments* known, int32_t index,
                 HdiPathSegment& segment) {
  // The cached slots are checked before asking the host.
  if (known != nullptr) {
    for (int k = 0; k < 2; ++k) {
      if (known->index[k] == index) {
        segment = known->segment[k];
        return true;
      }
    }
  }
  const HdiPathSuite* paths = internal::pathSuite();
  // On a host error, false is returned and nothing is cached.
  if (paths == nullptr || paths->getPathSegments(art, index, 1, &segment) != HDI_ERR_NONE) {
    return false;
  }
  if (known != nullptr) {
    // The first place is given up first: an end anchor read after a last piece keeps the piece's
    // end.
    const int k = known->index[0] < 0 || known->index[1] >= 0 ? 0 : 1;
    known->index[k] = index;
    known->segment[k] = segment;
  }
  return true;
}

// Segments index and index + 1 in one host call.
bool readSegmentPair(HdiArtHandle art, internal::KnownSegments* known, int32_t index,
                     HdiPathSegment& from, HdiPathSegment& to) {
  // A pair is reused only when it is cached in exactly this order. A pair in reversed slots, or
  // one half alone, is read again.
  if (known != nullptr && known->index[0] == index && known->index[1] == index + 1) {
    from = known->segment[0];
    to = known->segment[1];
    return true;
  }
  const HdiPathSuite* paths = internal::pathSuite();
  HdiPathSegment pair[2];
  if (paths == nullptr || paths->getPathSegments(art, index, 2, pair) != HDI_ERR_NONE) {
    return false;
  }
  from = pair[0];
  to = pair[1];
  if (known != nullptr) {
    // A fresh pair replaces both slots.
    known->index[0] = index;
    known->index[1] = index + 1;
    known->segment[0] = pair[0];
    known->segment[1] = pair[1];
  }
  return true;
}

// A closed path of n segments has n pieces, the closing piece included; an open path has n - 1,
// and none with fewer than two segments. For example, 4 segments give 4 pieces closed and 3 open.
int32_t pieceCount(int32_t segments, bool closed) {
  if (closed) {
    return segments;
  }
  return segments < 2 ? 0 : segments - 1;
}

// A degenerate piece whose four control points all coincide.
std::unique_ptr<Bezier> pointPiece(const ArtboardPoint& point) {
  return std::make_unique<Bezier>(point, point, point, point);
}

}  // namespace

PathStyle PathOps::pathStyle() const {
  const HdiPathStyleSuite* styles = internal::pathStyleSuite();
  HdiPathStyle style{};
  // A missing suite or a host error gives a default PathStyle.
  if (styles == nullptr || styles->getPathStyle(art_, &style) != HDI_ERR_NONE) {
    return PathStyle();
  }
  return fromHost(style);
}

void PathOps::setPathStyle(const PathStyle& style) {
  if (const HdiPathStyleSuite* styles = internal::pathStyleSuite()) {
    const HdiPathStyle host = toHost(style);
    // The host's answer is ignored. This changes no segments or closedness, so nothing known is
    // forgotten.
    styles->setPathStyle(art_, &host);
  }
}

bool PathOps::isClosed() const {
  // A cached value of -1 means unknown.
  if (const std::int8_t known = knownClosed(); known >= 0) {
    return known != 0;
  }
  const HdiPathSuite* paths = internal::pathSuite();
  HdiBool closed = 0;
  if (paths == nullptr || paths->getPathClosed(art_, &closed) != HDI_ERR_NONE) {
    // On failure, the path counts as open and nothing is cached.
    return false;
  }
  // Passing -1 leaves the cached segment count as it is.
  keep(-1, closed != 0 ? 1 : 0);
  return closed != 0;
}

void PathOps::setClosed(bool closed) {
  if (const HdiPathSuite* paths = internal::pathSuite()) {
    // edited() runs even if the host refuses, so cached facts are dropped either way.
    paths->setPathClosed(art_, closed ? 1 : 0);
    edited();
  }
}

int32_t PathOps::bezierCount() const {
  return pieceCount(segPointCount(), isClosed());
}

std::unique_ptr<Bezier> PathOps::bezierAt(int32_t index) const {
  const int32_t segments = segPointCount();
  // A path of fewer than two segments has no pieces. A single segment gives a point piece at its
  // anchor; an empty path or a failed read gives one at the default point.
  if (segments < 2) {
    HdiPathSegment only{};
    if (segments == 1 && readSegment(art_, internal::knownSegments(art_), 0, only)) {
      return pointPiece(fromHost(only.p));
    }
    return pointPiece(ArtboardPoint());
  }
  // An out-of-range index is clamped. For example, on an open path of 4 segments, index 7 becomes
  // 2 and -1 becomes 0.
  const int32_t first = std::clamp(index, 0, pieceCount(segments, isClosed()) - 1);
  // The closing piece of a closed path runs from the last segment back to segment 0.
  const int32_t second = first + 1 < segments ? first + 1 : 0;
  internal::KnownSegments* known = internal::knownSegments(art_);
  HdiPathSegment from{};
  HdiPathSegment to{};
  // Adjacent segments are read in one host call; the closing piece needs two separate reads.
  const bool read = second == first + 1 ? readSegmentPair(art_, known, first, from, to)
                                        : readSegment(art_, known, first, from) &&
                                              readSegment(art_, known, second, to);
  // A failed read gives a point piece at the default point, never null.
  if (!read) {
    return pointPiece(ArtboardPoint());
  }
  // The piece runs from the first anchor, along its out handle and the second segment's in handle,
  // to the second anchor.
  return std::make_unique<Bezier>(fromHost(from.p), fromHost(from.out), fromHost(to.in),
                                  fromHost(to.p));
}

void PathOps::reverse() {
  if (const HdiPathSuite* paths = internal::pathSuite()) {
    // Reversing reorders the segments, so cached facts are dropped through edited().
    paths->reversePathSegments(art_);
    edited();
  }
}

void PathOps::endAnchors(ArtboardPoint& first, ArtboardPoint& last) const {
  const int32_t segments = segPointCount();
  if (segments == 0) {
    // An empty path leaves both outputs as the caller passed them; a failed read leaves only that
    // output unchanged.
    return;
  }
  internal::KnownSegments* known = internal::knownSegments(art_);
  HdiPathSegment segment{};
  if (readSegment(art_, known, 0, segment)) {
    first = fromHost(segment.p);
  }
  // On a one-segment path both reads are of segment 0, and the second comes from the cache.
  if (readSegment(art_, known, segments - 1, segment)) {
    last = fromHost(segment.p);
  }
}

int32_t PathOps::segPointCount() const {
  if (const std::int32_t known = knownSegmentCount(); known >= 0) {
    return known;
  }
  const HdiPathSuite* paths = internal::pathSuite();
  int32_t count = 0;
  if (paths == nullptr || paths->getPathSegmentCount(art_, &count) != HDI_ERR_NONE) {
    return 0;
  }
  // A negative host count is treated as 0, and 0 is what gets cached.
  count = std::max(count, 0);
  // Passing -1 leaves the cached closedness as it is.
  keep(count, -1);
  return count;
}

std::vector<ArtboardSegPoint> PathOps::segPoints() const {
  const int32_t count = segPointCount();
  const HdiPathSuite* paths = internal::pathSuite();
  std::vector<HdiPathSegment> host(static_cast<std::size_t>(count));
  // The whole path is read in one host call. An empty path or a host error gives an empty list.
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
  // Nothing is written for an empty run or a negative start, and edited() is not called.
  if (paths == nullptr || points.empty() || start < 0) {
    return;
  }
  // Short runs, such as a shape of a few points written per path, need no heap.
  constexpr std::size_t kOnStack = 8;
  HdiPathSegment onStack[kOnStack];
  std::vector<HdiPathSegment> onHeap;
  HdiPathSegment* host = onStack;
  // For example, 8 points use the stack buffer and 9 points the vector.
  if (points.size() > kOnStack) {
    onHeap.resize(points.size());
    host = onHeap.data();
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    host[i] = toHost(points[i]);
  }
  // The host's answer is ignored; the cache is forgotten afterwards regardless.
  paths->setPathSegments(art_, start, static_cast<int32_t>(points.size()), host);
  edited();
}

std::int32_t PathOps::knownSegmentCount() const {
  // The cached count is used only on the main thread and while its stamp holds; otherwise the
  // answer is -1.
  return segments_ >= 0 && internal::stillHolds(stamp_) ? segments_ : -1;
}

std::int8_t PathOps::knownClosed() const {
  return closed_ >= 0 && internal::stillHolds(stamp_) ? closed_ : -1;
}

void PathOps::keep(std::int32_t segments, std::int8_t closed) const {
  // Off the main thread nothing is kept, so each question goes to the host.
  if (!internal::onMainThread()) {
    return;
  }
  // Facts of an older stamp are cleared first, so a new count is never paired with a stale
  // closedness.
  if (!internal::holdsHere(stamp_)) {
    segments_ = -1;
    closed_ = -1;
  }
  // readStamp also records the current made-art mark as the last read, which internal::edited
  // compares against.
  stamp_ = internal::readStamp();
  if (segments >= 0) {
    segments_ = segments;
  }
  if (closed >= 0) {
    closed_ = closed;
  }
}

void PathOps::edited() {
  // made_ of 0 stands for art this handle did not make, and it always forgets the document.
  internal::edited(made_);
}

}  // namespace hdi::core
