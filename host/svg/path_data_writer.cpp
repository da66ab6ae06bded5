/*
 * Writes subpaths back as d text. M gives the first anchor, then L is used where both handles
 * between two anchors lie on those anchors, and C otherwise.
 */
#include <string>

#include "host/svg/path_data.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

void appendPoint(std::string& out, Point p) {
  out += ' ';
  appendNumber(out, p.x);
  out += ',';
  appendNumber(out, p.y);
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

void appendPathData(std::string& out, std::span<const Segment> s, bool closed) {
  if (s.empty()) return;
  out += 'M';
  appendPoint(out, s.front().p);
  for (std::size_t i = 1; i < s.size(); ++i) appendPiece(out, s[i - 1], s[i]);
  if (closed) {
    // A closed subpath writes its closing piece back to the first anchor before Z, so curved
    // closing handles survive.
    appendPiece(out, s.back(), s.front());
    out += " Z";
  }
}

std::string formatPathData(const PathData& path) {
  std::string out;
  appendPathData(out, path.segments, path.closed);
  return out;
}

std::string formatPathDataList(const std::vector<PathData>& paths) {
  std::string out;
  for (const PathData& path : paths) {
    // Empty subpaths are skipped so that no stray separator is written.
    if (path.segments.empty()) continue;
    if (!out.empty()) out += ' ';
    appendPathData(out, path.segments, path.closed);
  }
  return out;
}

}  // namespace host::svg_detail
