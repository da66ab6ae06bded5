/*
 * Turns an SVG basic-shape element into one PathData subpath of cubic segments in user space, or
 * into an empty outline with a reason when the shape draws nothing. shapeOutline makes a temporary
 * ShapeReader over the element and its LengthContext, and read picks a method by the element's
 * local name. Each method reads its geometry attributes through length or coordinate, and rect and
 * ellipse trace their corners with an OutlineBuilder. Straight runs are stored as segments whose
 * handles sit on their own point, and arcs as quarter ellipses whose handles lie kQuarter of the
 * way toward the corner. Malformed points text throws SyntaxError.
 */
#include "host/svg/shapes.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include <pugixml.hpp>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// Handle length of a quarter ellipse, as a fraction of the radius.
constexpr double kQuarter = 0.5522847498307936;

// Drops any namespace prefix up to the first colon, so "svg:rect" reads as "rect"; a name without
// a colon is returned whole.
std::string_view localName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Builds one subpath, leaving out lines of no length.
class OutlineBuilder {
 public:
  // The first point carries both handles on itself, and every later call works on
  // path_.segments.back(), so the builder is never empty.
  explicit OutlineBuilder(Point start) { path_.segments.push_back(Segment{start, start, start}); }

  void lineTo(Point p) {
    // A point equal to the last one is dropped; in rect this removes the straight run between two
    // corners when a radius is exactly half its side.
    if (p == path_.segments.back().p) return;
    path_.segments.push_back(Segment{p, p, p});
  }

  // A quarter ellipse to p whose tangents meet at corner.
  void quarterTo(Point corner, Point p) {
    // Sets the leaving handle of the current end point and gives the new point a handle, each
    // kQuarter of the way toward corner. From (10,0) with corner (20,0) to (20,5), the first
    // handle is (15.52,0) and the second is (20,2.24).
    Segment& from = path_.segments.back();
    from.out = {from.p.x + kQuarter * (corner.x - from.p.x),
                from.p.y + kQuarter * (corner.y - from.p.y)};
    path_.segments.push_back(
        Segment{p, {p.x + kQuarter * (corner.x - p.x), p.y + kQuarter * (corner.y - p.y)}, p});
  }

  ShapeOutline closed() {
    auto& s = path_.segments;
    // When the outline came back to its first point, the duplicate end is folded in: the first
    // point takes the arriving handle of the last, so the closing curve keeps its shape, and the
    // last is removed.
    if (s.size() > 1 && s.back().p == s.front().p) {
      s.front().in = s.back().in;
      s.pop_back();
    }
    path_.closed = true;
    return open();
  }

  // Moves path_ out, so the builder holds nothing afterwards and serves one outline only.
  ShapeOutline open() { return ShapeOutline{{std::move(path_)}, {}}; }

 private:
  PathData path_;
};

// An outline with no paths; why becomes the reason kept in nothingDrawn.
ShapeOutline nothing(std::string why) {
  return ShapeOutline{{}, std::move(why)};
}

class ShapeReader {
 public:
  ShapeReader(const pugi::xml_node& element, const LengthContext& context)
      : element_(element), context_(context) {}

  // Local names are compared exactly and case-sensitively; any other element comes back as drawing
  // nothing rather than throwing.
  ShapeOutline read() {
    const std::string_view name = localName(element_);
    if (name == "rect") return rect();
    if (name == "circle") return ellipse(/*circle=*/true);
    if (name == "ellipse") return ellipse(/*circle=*/false);
    if (name == "line") return line();
    if (name == "polyline") return poly(/*closed=*/false);
    if (name == "polygon") return poly(/*closed=*/true);
    return nothing("<" + std::string(name) + "> is not a shape");
  }

 private:
  // The attribute in user units; none when absent, or when autoAllowed and it
  // says "auto". A negative value stays for the caller to judge.
  std::optional<double> length(const char* name, PercentOf percentOf, bool autoAllowed = false) {
    const pugi::xml_attribute a = element_.attribute(name);
    if (!a) return std::nullopt;
    // Trimming comes before the auto check, so " auto " also counts as auto.
    const std::string_view text = trim(a.value());
    if (autoAllowed && text == "auto") return std::nullopt;
    return resolveLength(parseLength(text, name), context_, percentOf);
  }

  double coordinate(const char* name, PercentOf percentOf) {
    // An absent coordinate counts as 0; "auto" is not accepted here and goes on to parseLength.
    return length(name, percentOf).value_or(0);
  }

  ShapeOutline rect() {
    const double x = coordinate("x", PercentOf::Width), y = coordinate("y", PercentOf::Height);
    const double w = coordinate("width", PercentOf::Width);
    const double h = coordinate("height", PercentOf::Height);
    // Width is judged before height, and negative before zero, so a rect with both sides bad
    // reports only the first.
    if (w < 0 || h < 0) return nothing(w < 0 ? "width is negative" : "height is negative");
    if (w == 0 || h == 0) return nothing(w == 0 ? "width is 0" : "height is 0");
    // A radius that is missing, "auto" or negative takes the other's value.
    std::optional<double> rx = length("rx", PercentOf::Width, /*autoAllowed=*/true);
    std::optional<double> ry = length("ry", PercentOf::Height, /*autoAllowed=*/true);
    if (rx && *rx < 0) rx.reset();
    if (ry && *ry < 0) ry.reset();
    // A missing radius copies the other before clamping, and each is then clamped to half its own
    // side: width 100, height 40, rx 30 and no ry give a = 30 and b = min(30, 20) = 20.
    double a = rx.value_or(ry.value_or(0)), b = ry.value_or(rx.value_or(0));
    a = std::min(a, w / 2);
    b = std::min(b, h / 2);
    // A zero radius on either axis gives a square-cornered rect that starts at (x, y) and runs
    // clockwise on a y-down screen.
    if (a == 0 || b == 0) {
      OutlineBuilder o({x, y});
      o.lineTo({x + w, y});
      o.lineTo({x + w, y + h});
      o.lineTo({x, y + h});
      return o.closed();
    }
    // Starts just after the top-left curve; the last quarterTo returns to this point, which closed
    // folds into the first segment.
    OutlineBuilder o({x + a, y});
    o.lineTo({x + w - a, y});
    o.quarterTo({x + w, y}, {x + w, y + b});
    o.lineTo({x + w, y + h - b});
    o.quarterTo({x + w, y + h}, {x + w - a, y + h});
    o.lineTo({x + a, y + h});
    o.quarterTo({x, y + h}, {x, y + h - b});
    o.lineTo({x, y + b});
    o.quarterTo({x, y}, {x + a, y});
    return o.closed();
  }

  ShapeOutline ellipse(bool circle) {
    const double cx = coordinate("cx", PercentOf::Width);
    const double cy = coordinate("cy", PercentOf::Height);
    double a = 0, b = 0;
    if (circle) {
      // A circle resolves a percentage r against the diagonal and uses it for both radii.
      a = b = coordinate("r", PercentOf::Diagonal);
      if (a < 0) return nothing("r is negative");
      if (a == 0) return nothing("r is 0");
    } else {
      const std::optional<double> rx = length("rx", PercentOf::Width, /*autoAllowed=*/true);
      const std::optional<double> ry = length("ry", PercentOf::Height, /*autoAllowed=*/true);
      // A missing or "auto" radius takes the other one; unlike rect, a negative radius is not
      // replaced but makes the ellipse draw nothing, with rx reported before ry.
      a = rx.value_or(ry.value_or(0));
      b = ry.value_or(rx.value_or(0));
      if (a < 0 || b < 0) return nothing(a < 0 ? "rx is negative" : "ry is negative");
      if (a == 0 || b == 0) return nothing(a == 0 ? "rx is 0" : "ry is 0");
    }
    // Starts at the rightmost point and goes down first, which is clockwise with y down; the
    // fourth quarter ends on the start, so closed leaves four segments.
    OutlineBuilder o({cx + a, cy});
    o.quarterTo({cx + a, cy + b}, {cx, cy + b});
    o.quarterTo({cx - a, cy + b}, {cx - a, cy});
    o.quarterTo({cx - a, cy - b}, {cx, cy - b});
    o.quarterTo({cx + a, cy - b}, {cx + a, cy});
    return o.closed();
  }

  ShapeOutline line() {
    // Built without OutlineBuilder, so a line of no length keeps both of its points.
    const Point from{coordinate("x1", PercentOf::Width), coordinate("y1", PercentOf::Height)};
    const Point to{coordinate("x2", PercentOf::Width), coordinate("y2", PercentOf::Height)};
    PathData path;
    path.segments = {Segment{from, from, from}, Segment{to, to, to}};
    return ShapeOutline{{std::move(path)}, {}};
  }

  ShapeOutline poly(bool closed) {
    // A missing points attribute reads as empty text and so ends as fewer than two points.
    const std::string_view text = element_.attribute("points").value();
    std::vector<double> numbers;
    std::size_t pos = 0;
    skipSpaces(text, pos);
    while (pos < text.size()) {
      const auto v = scanNumber(text, pos, "in points");
      // No number starting at pos means a character that cannot begin one; a malformed number
      // throws from scanNumber itself.
      if (!v) {
        throw SyntaxError("unexpected \"" + std::string(text.substr(pos, 1)) + "\" in points");
      }
      numbers.push_back(*v);
      // Whitespace with at most one comma may sit between numbers, so one trailing comma is
      // accepted while ",," throws.
      skipSeparator(text, pos);
    }
    if (numbers.size() % 2 != 0) {
      throw SyntaxError("points has an odd count of numbers (" + std::to_string(numbers.size()) +
                        ")");
    }
    if (numbers.size() < 4) return nothing("points has fewer than two points");
    PathData path;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
      const Point p{numbers[i], numbers[i + 1]};
      path.segments.push_back(Segment{p, p, p});
    }
    // A polygon given back to its start closes there, as Z does.
    if (closed && path.segments.size() > 2 && path.segments.back().p == path.segments.front().p) {
      path.segments.pop_back();
    }
    path.closed = closed;
    return ShapeOutline{{std::move(path)}, {}};
  }

  // Held by reference: the reader must not outlive the element or the context, which shapeOutline
  // keeps by using a temporary.
  const pugi::xml_node& element_;
  const LengthContext& context_;
};

}  // namespace

bool isShapeElement(std::string_view name) {
  // The same six names that read dispatches on, matched exactly and case-sensitively.
  static constexpr std::array<std::string_view, 6> kShapes{"rect", "circle",   "ellipse",
                                                           "line", "polyline", "polygon"};
  for (std::string_view shape : kShapes) {
    if (name == shape) return true;
  }
  return false;
}

ShapeOutline shapeOutline(const pugi::xml_node& element, const LengthContext& context) {
  return ShapeReader(element, context).read();
}

}  // namespace host::svg_detail
