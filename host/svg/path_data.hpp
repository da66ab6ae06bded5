// The d attribute of <path>: subpaths of lines and cubic curves.
#pragma once

#include <span>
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

// One PathData per subpath; quadratics and arcs become cubic pieces. Throws
// SyntaxError naming the character where d goes wrong; empty d is no subpath.
std::vector<PathData> parsePathDataList(std::string_view d);

// d as renderers draw it: everything before the command where it goes wrong.
struct DrawnPathData {
  std::vector<PathData> paths;
  std::string error;  // where and why d goes wrong; empty when it reads whole
};
DrawnPathData parsePathDataAsDrawn(std::string_view d);
std::string formatPathDataList(const std::vector<PathData>& paths);

// Exactly one subpath (or none for empty d); throws SyntaxError for several.
PathData parsePathData(std::string_view d);
std::string formatPathData(const PathData& path);
// One subpath's d text appended to out; nothing for no segments.
void appendPathData(std::string& out, std::span<const Segment> segments, bool closed);

// Smooth (corner false) exactly when both handles are pulled and point in
// opposite directions.
bool isSmooth(const Segment& segment);

}  // namespace host::svg_detail
