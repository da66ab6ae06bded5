// The d attribute of <path>: one subpath of lines and cubic curves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/document/document.hpp"

namespace host::svg_detail {

// Segments in the coordinates of the d text itself (SVG user space, y down).
struct PathData {
  std::vector<Segment> segments;
  bool closed = false;
};

// Throws SyntaxError for anything a single path art cannot hold.
PathData parsePathData(std::string_view d);
std::string formatPathData(const PathData& path);

// Smooth (corner false) exactly when both handles are pulled and point in
// opposite directions.
bool isSmooth(const Segment& segment);

}  // namespace host::svg_detail
