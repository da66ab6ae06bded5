#include <string>

#include "host/svg/path_data.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

void appendPoint(std::string& out, Point p) {
  out += ' ';
  out += formatNumber(p.x);
  out += ',';
  out += formatNumber(p.y);
}

void appendPiece(std::string& out, const Segment& from, const Segment& to) {
  if (from.out == from.p && to.in == to.p) {
    out += " L";
  } else {
    out += " C";
    appendPoint(out, from.out);
    appendPoint(out, to.in);
  }
  appendPoint(out, to.p);
}

}  // namespace

std::string formatPathData(const PathData& path) {
  const auto& s = path.segments;
  if (s.empty()) return {};
  std::string out = "M";
  appendPoint(out, s.front().p);
  for (std::size_t i = 1; i < s.size(); ++i) appendPiece(out, s[i - 1], s[i]);
  if (path.closed) {
    appendPiece(out, s.back(), s.front());
    out += " Z";
  }
  return out;
}

std::string formatPathDataList(const std::vector<PathData>& paths) {
  std::string out;
  for (const PathData& path : paths) {
    if (path.segments.empty()) continue;
    if (!out.empty()) out += ' ';
    out += formatPathData(path);
  }
  return out;
}

}  // namespace host::svg_detail
