#pragma once

#include <vector>

#include "hdi/core/art_color.hpp"

namespace hdi::core {

enum StrokeCap { StrokeCapButt = 100, StrokeCapRound = 110, StrokeCapProjecting = 120 };
enum StrokeJoin { StrokeJoinMiter = 100, StrokeJoinRound = 110, StrokeJoinBevel = 120 };

// No values: a solid line. The host takes at most six values; the kit drops any beyond.
struct DashStyle {
  std::vector<double> values;
  double offset = 0;

  friend bool operator==(const DashStyle&, const DashStyle&) = default;
};

struct FillStyle {
  ArtColor color;
  bool overprint = false;

  friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct StrokeStyle {
  ArtColor color;
  bool overprint = false;
  double width = 1.0;
  DashStyle dash;
  StrokeCap cap = StrokeCapButt;
  StrokeJoin join = StrokeJoinMiter;
  double miterLimit = 4.0;

  friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

// The paint style of a path: neither filled nor stroked until set.
class PathStyle {
 public:
  PathStyle() = default;

  bool fillPaint = false;
  FillStyle fill;
  bool strokePaint = false;
  StrokeStyle stroke;
  bool evenOdd = false;
  double resolution = 800.0;

  friend bool operator==(const PathStyle&, const PathStyle&) = default;
};

}  // namespace hdi::core
