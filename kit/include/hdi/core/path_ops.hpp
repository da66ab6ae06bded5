#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hdi/core/artboard_point.hpp"
#include "hdi/core/bezier.hpp"
#include "hdi/core/path_style.hpp"

struct HdiArt_;

namespace hdi::core {

class Art;

// The path operations of one art handle; owned by its Art. Points are in the artboard frame.
class PathOps {
 public:
  // A default style when the art is no path.
  PathStyle pathStyle() const;
  void setPathStyle(const PathStyle& style);

  bool isClosed() const;
  void setClosed(bool closed);

  // Closed: one piece per segment. Open: one fewer than the segments, none for zero or one.
  int32_t bezierCount() const;
  // Piece index of the path, a new object owned by the caller. An index beyond the last piece
  // gives the last, a negative one the first. A path of fewer than two segments has no piece and
  // gives a piece whose four points are its only anchor, or the origin for an empty path.
  std::unique_ptr<Bezier> bezierAt(int32_t index) const;

  // The same outline run the other way.
  void reverse();

  // The anchors of the first and the last segment; both left as they are for an empty path.
  void endAnchors(ArtboardPoint& first, ArtboardPoint& last) const;

  int32_t segPointCount() const;
  std::vector<ArtboardSegPoint> segPoints() const;
  // Writes the points from segment start on, growing the path when they run past its end.
  void setSegPoints(int32_t start, const std::vector<ArtboardSegPoint>& points);

 private:
  friend class Art;

  explicit PathOps(HdiArt_* art) : art_(art) {}
  PathOps(const PathOps&) = default;
  PathOps& operator=(const PathOps&) = default;

  // What this handle read of its path and still holds; -1 where nothing is known.
  std::int32_t knownSegmentCount() const;
  std::int8_t knownClosed() const;
  // Keeps what was just read (-1: nothing new) beside what still holds.
  void keep(std::int32_t segments, std::int8_t closed) const;
  // The kit edited the path through this handle.
  void edited();

  HdiArt_* art_;
  // Stamp of what was read (the kit's known_path.hpp tells when it still holds).
  mutable std::uint64_t stamp_ = 0;
  mutable std::int32_t segments_ = -1;
  mutable std::int8_t closed_ = -1;
  // Not 0 when this handle made the art: the mark that lets its edits keep what is known of other
  // paths.
  std::uint64_t made_ = 0;
};

}  // namespace hdi::core
