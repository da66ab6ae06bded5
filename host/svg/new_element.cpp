/*
 * Writes markup for new art and maps document geometry back into a user space of the file.
 * Document points have y pointing up, so each point's y is negated and the point is taken through
 * the inverse of userSpace. Stroke widths and dashes are divided by the square root of the
 * transform's determinant. appendNewElement walks the art tree with an explicit stack: paths
 * become one d attribute, other leaves become bare tags, and groups become g elements with their
 * children indented. The style text and the segment buffer are kept per thread between calls.
 */
#include "host/svg/new_element.hpp"

#include <algorithm>
#include <cmath>

#include "host/base/xml_escape.hpp"
#include "host/svg/paint.hpp"
#include "host/svg/svg.hpp"
#include "host/svg/syntax.hpp"
#include "host/svg/transform_list.hpp"

namespace host::svg_detail {

namespace {

Matrix inverse(const Matrix& m) {
  // With a zero or non-finite determinant no point can be mapped back, so nothing can be placed in
  // that space.
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) {
    throw SyntaxError("its group's transform has no inverse, so nothing can be placed in it");
  }
  return Matrix{m.d / det,
                -m.b / det,
                -m.c / det,
                m.a / det,
                (m.c * m.ty - m.d * m.tx) / det,
                (m.b * m.tx - m.a * m.ty) / det};
}

// The mean scale of a transform: a uniform scale of 2 has determinant 4 and gives 2, and a mirror
// keeps its scale because the absolute value is taken.
double lineScaleOf(const Matrix& m) {
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendEscapedAttribute(out, value);
  out += '"';
}

void appendCommonAttributes(std::string& out, const Art& art) {
  if (!art.id.empty()) appendAttribute(out, "id", art.id.str());
}

void appendSelectionAttributes(std::string& out, const Art& art) {
  if (art.attributes & kSelected) out += " data-selected=\"true\"";
  if (art.attributes & kFullySelected) out += " data-fully-selected=\"true\"";
}

const char* tagOf(ArtKind kind) {
  switch (kind) {
    case ArtKind::Path:
    case ArtKind::CompoundPath:
      return "path";
    case ArtKind::Text:
      return "text";
    case ArtKind::Image:
      return "image";
    case ArtKind::Placed:
      return "use";
    case ArtKind::Layer:
    case ArtKind::Group:
      break;
  }
  return "g";
}

// The last style written, as text ready for an attribute: new art mostly shares one style.
struct StyleText {
  PaintStyle style;
  double scale = -1;
  std::string text;
  std::string escaped;
};

// Only one entry is kept, so styles that alternate rebuild the text each time; the returned
// reference holds until the next call on the same thread.
const StyleText& styleText(const PaintStyle& style, const Matrix& userSpace) {
  thread_local StyleText last;
  const double scale = lineScaleOf(userSpace);
  if (scale == last.scale && style == last.style) return last;
  PaintStyle local = style;
  // A scale of 0, or NaN, leaves the widths as they are; at scale 2, a width of 4 is written as 2,
  // so it still draws 4 after the transform.
  if (scale != 1 && scale > 0) {
    local.strokeWidth /= scale;
    for (double& d : local.dash) d /= scale;
    local.dashOffset /= scale;
  }
  std::string out;
  for (const std::string_view name : paintPropertyNames()) {
    if (!out.empty()) out += ';';
    out += name;
    out += ':';
    out += formatPaintProperty(local, name);
  }
  // What the art would otherwise inherit from its group.
  out += ";fill-opacity:1;stroke-opacity:1;marker:none";
  last.style = style;
  last.scale = scale;
  last.text = std::move(out);
  last.escaped = escapeAttribute(last.text);
  return last;
}

// A path's segments in the user space, into out. Throws SyntaxError for a user
// space without an inverse, even for a path without segments.
void mapToFile(const Art& path, const Matrix& userSpace, std::vector<Segment>& out) {
  const bool identity = isIdentity(userSpace);
  // The inverse is worked out before any segment is read, so a space without one throws even for
  // an empty path.
  const Matrix back = identity ? Matrix{} : inverse(userSpace);
  out.clear();
  out.reserve(path.segments.size());
  for (Segment s : path.segments) {
    if (identity) {
      // Exact: only y changes sign.
      for (Point* p : {&s.p, &s.in, &s.out}) p->y = -p->y;
    } else {
      for (Point* p : {&s.p, &s.in, &s.out}) *p = apply(back, Point{p->x, -p->y});
    }
    out.push_back(s);
  }
}

// A path's d text in the user space, appended; subpaths apart by a space.
void appendGeometry(std::string& out, const Art& path, const Matrix& userSpace, bool& any) {
  // Kept per thread so that its capacity carries over from one path to the next.
  thread_local std::vector<Segment> mapped;
  mapToFile(path, userSpace, mapped);
  // An empty subpath adds neither data nor a separating space.
  if (mapped.empty()) return;
  if (any) out += ' ';
  any = true;
  appendPathData(out, mapped, path.closed);
}

void appendPathElement(std::string& out, const Art& art, const Matrix& userSpace) {
  out += "<path";
  appendCommonAttributes(out, art);
  // Numbers, path letters and separators: nothing in d needs escaping.
  out += " d=\"";
  bool any = false;
  if (art.kind == ArtKind::Path) {
    appendGeometry(out, art, userSpace, any);
  } else {
    // A compound path writes every member's subpaths into one d, drawn with the compound's own
    // style.
    for (const Art& member : art.children) appendGeometry(out, member, userSpace, any);
  }
  out += "\" style=\"";
  out += styleText(art.style, userSpace).escaped;
  out += '"';
  appendSelectionAttributes(out, art);
  out += "/>";
}

void appendLeafElement(std::string& out, const Art& art) {
  out += '<';
  out += tagOf(art.kind);
  appendCommonAttributes(out, art);
  if (!isIdentity(art.placement)) appendAttribute(out, "transform", formatMatrix(art.placement));
  appendSelectionAttributes(out, art);
  out += "/>";
}

}  // namespace

std::string describeArt(const Art& art) {
  const std::string tag = std::string("<") + tagOf(art.kind);
  return art.id.empty() ? tag + ">" : tag + " id=\"" + art.id.str() + "\">";
}

PathData fileGeometry(const Art& path, const Matrix& userSpace) {
  PathData data;
  data.closed = path.closed;
  mapToFile(path, userSpace, data.segments);
  return data;
}

std::string paintStyleText(const PaintStyle& style, const Matrix& userSpace) {
  return styleText(style, userSpace).text;
}

// Reversing the direction also swaps each point's in and out handles, so that curves keep their
// shape.
void reverseData(PathData& path) {
  std::reverse(path.segments.begin(), path.segments.end());
  for (Segment& s : path.segments) std::swap(s.in, s.out);
}

// Numbers keep the text they were written with, and a lone number at the end is dropped; "1,2 3,4"
// becomes "3,4 1,2".
std::string reversedPoints(std::string_view points) {
  std::vector<std::string_view> numbers;
  std::size_t pos = 0;
  for (;;) {
    skipSeparator(points, pos);
    const std::size_t begin = pos;
    // The list ends at the first text that does not read as a number.
    if (!scanNumber(points, pos, "in points")) break;
    numbers.push_back(points.substr(begin, pos - begin));
  }
  std::string out;
  for (std::size_t i = numbers.size() / 2; i-- > 0;) {
    if (!out.empty()) out += ' ';
    out += std::string(numbers[2 * i]) + "," + std::string(numbers[2 * i + 1]);
  }
  return out;
}

void appendNewElement(std::string& out, const Art& top, const Matrix& userSpace,
                      std::string_view indent) {
  // Without recursion, like everything else that walks art.
  struct Open {
    const Art* art;
    const Art* next;
    std::string indent;
  };
  std::vector<Open> open;
  // emit writes one element; a group with children is left open on the stack and closed after its
  // last child.
  const auto emit = [&](const Art& art, const std::string& lineStart) {
    try {
      switch (art.kind) {
        case ArtKind::Path:
        case ArtKind::CompoundPath:
          appendPathElement(out, art, userSpace);
          return;
        case ArtKind::Text:
        case ArtKind::Image:
        case ArtKind::Placed:
          appendLeafElement(out, art);
          return;
        case ArtKind::Layer:
        case ArtKind::Group:
          break;
      }
      out += "<g";
      appendCommonAttributes(out, art);
      if (art.kind == ArtKind::Layer) appendAttribute(out, "data-layer", "");
      appendSelectionAttributes(out, art);
      if (art.children.empty()) {
        out += "/>";
      } else {
        out += ">";
        open.push_back(Open{&art, art.children.first(), lineStart});
      }
    } catch (const SyntaxError& e) {
      throw SvgError(describeArt(art) + ": " + e.what());
    }
  };
  // With no indent given, children begin on a new line: base is a newline, and each level adds two
  // spaces after it.
  const std::string base(indent.empty() ? std::string_view("\n") : indent);
  emit(top, base);
  while (!open.empty()) {
    // o refers into open, and emit may push onto it, so lineStart is built before emit and o is
    // read again from back() on the next turn.
    Open& o = open.back();
    if (!o.next) {
      out += o.indent;
      out += "</g>";
      open.pop_back();
      continue;
    }
    const Art& child = *o.next;
    // Children are written in the order that first() and then above() give them.
    o.next = child.above();
    const std::string lineStart = o.indent + "  ";
    out += lineStart;
    emit(child, lineStart);
  }
}

std::string newElement(const Art& top, const Matrix& userSpace, std::string_view indent) {
  std::string out;
  appendNewElement(out, top, userSpace, indent);
  return out;
}

}  // namespace host::svg_detail
