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

double lineScaleOf(const Matrix& m) {
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

std::string attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + escapeAttribute(value) + "\"";
}

std::string commonAttributes(const Art& art) {
  std::string out;
  if (!art.id.empty()) out += attribute("id", art.id);
  return out;
}

std::string selectionAttributes(const Art& art) {
  std::string out;
  if (art.attributes & kSelected) out += attribute("data-selected", "true");
  if (art.attributes & kFullySelected) out += attribute("data-fully-selected", "true");
  return out;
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

std::string pathElement(const Art& art, const Matrix& userSpace) {
  std::vector<PathData> paths;
  if (art.kind == ArtKind::Path) {
    paths.push_back(fileGeometry(art, userSpace));
  } else {
    for (const auto& member : art.children) paths.push_back(fileGeometry(*member, userSpace));
  }
  return "<path" + commonAttributes(art) + attribute("d", formatPathList(paths)) +
         attribute("style", paintStyleText(art.style, userSpace)) + selectionAttributes(art) + "/>";
}

std::string leafElement(const Art& art) {
  std::string out = std::string("<") + tagOf(art.kind) + commonAttributes(art);
  if (!isIdentity(art.placement)) out += attribute("transform", formatMatrix(art.placement));
  return out + selectionAttributes(art) + "/>";
}

}  // namespace

std::string describeArt(const Art& art) {
  const std::string tag = std::string("<") + tagOf(art.kind);
  return art.id.empty() ? tag + ">" : tag + " id=\"" + art.id + "\">";
}

PathData fileGeometry(const Art& path, const Matrix& userSpace) {
  PathData data{path.segments, path.closed};
  if (isIdentity(userSpace)) {
    // Exact: only y changes sign.
    for (Segment& s : data.segments)
      for (Point* p : {&s.p, &s.in, &s.out}) p->y = -p->y;
    return data;
  }
  const Matrix back = inverse(userSpace);
  for (Segment& s : data.segments) {
    for (Point* p : {&s.p, &s.in, &s.out}) *p = apply(back, Point{p->x, -p->y});
  }
  return data;
}

std::string paintStyleText(const PaintStyle& style, const Matrix& userSpace) {
  // New art mostly shares one style: the last text is kept.
  thread_local PaintStyle lastStyle;
  thread_local double lastScale = -1;
  thread_local std::string lastText;
  const double scale = lineScaleOf(userSpace);
  if (scale == lastScale && style == lastStyle) return lastText;
  PaintStyle local = style;
  if (scale != 1 && scale > 0) {
    local.strokeWidth /= scale;
    for (double& d : local.dash) d /= scale;
    local.dashOffset /= scale;
  }
  std::string out;
  for (const std::string_view name : paintPropertyNames()) {
    if (!out.empty()) out += ';';
    out += std::string(name) + ":" + formatPaintProperty(local, name);
  }
  // What the art would otherwise inherit from its group.
  out += ";fill-opacity:1;stroke-opacity:1;marker:none";
  lastStyle = style;
  lastScale = scale;
  lastText = out;
  return out;
}

std::vector<PathData> readPathList(std::string_view d) {
  return parsePathDataAsDrawn(d).paths;
}

std::string formatPathList(const std::vector<PathData>& paths) {
  return formatPathDataList(paths);
}

void reverseData(PathData& path) {
  std::reverse(path.segments.begin(), path.segments.end());
  for (Segment& s : path.segments) std::swap(s.in, s.out);
}

std::string reversedPoints(std::string_view points) {
  std::vector<std::string_view> numbers;
  std::size_t pos = 0;
  for (;;) {
    skipSeparator(points, pos);
    const std::size_t begin = pos;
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

std::string newElement(const Art& top, const Matrix& userSpace, std::string_view indent) {
  // Without recursion, like everything else that walks art.
  struct Open {
    const Art* art;
    std::list<std::unique_ptr<Art>>::const_iterator next;
    std::string indent;
  };
  std::string out;
  std::vector<Open> open;
  const auto emit = [&](const Art& art, const std::string& lineStart) {
    try {
      switch (art.kind) {
        case ArtKind::Path:
        case ArtKind::CompoundPath:
          out += pathElement(art, userSpace);
          return;
        case ArtKind::Text:
        case ArtKind::Image:
        case ArtKind::Placed:
          out += leafElement(art);
          return;
        case ArtKind::Layer:
        case ArtKind::Group:
          break;
      }
      out += "<g" + commonAttributes(art);
      if (art.kind == ArtKind::Layer) out += attribute("data-layer", "");
      out += selectionAttributes(art);
      if (art.children.empty()) {
        out += "/>";
      } else {
        out += ">";
        open.push_back(Open{&art, art.children.begin(), lineStart});
      }
    } catch (const SyntaxError& e) {
      throw SvgError(describeArt(art) + ": " + e.what());
    }
  };
  const std::string base(indent.empty() ? std::string_view("\n") : indent);
  emit(top, base);
  while (!open.empty()) {
    Open& o = open.back();
    if (o.next == o.art->children.end()) {
      out += o.indent + "</g>";
      open.pop_back();
      continue;
    }
    const Art& child = **o.next++;
    const std::string lineStart = o.indent + "  ";
    out += lineStart;
    emit(child, lineStart);
  }
  return out;
}

}  // namespace host::svg_detail
