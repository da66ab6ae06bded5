/*
 * Works out the root <svg>'s canvas and the mapping from a nested <svg>'s contents into its
 * parent's user space. length turns one attribute into user units or a percentage. viewBox reads
 * the four viewBox numbers. canvasSize and nestedViewport combine the two. A malformed length or
 * viewBox throws SyntaxError, and an empty attribute counts as absent.
 */
#include "host/svg/viewport.hpp"

#include <array>
#include <cmath>
#include <string>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// value is in user units, except when percent is set; then it is the raw percentage number.
struct Length {
  double value = 0;
  bool percent = false;
};

std::optional<Length> length(std::string_view name, std::string_view text) {
  // Scales to user units at 96 per inch; em and ex use the fixed sizes 16 and 8. The empty unit is
  // a bare number. For example, "10mm" gives 10 × 96 / 25.4 ≈ 37.8.
  static constexpr std::array<std::pair<std::string_view, double>, 9> kUnits{{
      {"", 1},
      {"px", 1},
      {"pt", 96.0 / 72},
      {"pc", 16},
      {"mm", 96 / 25.4},
      {"cm", 96 / 2.54},
      {"in", 96},
      {"em", 16},
      {"ex", 8},
  }};
  const std::string_view t = trim(text);
  // A blank attribute is absent, not an error.
  if (t.empty()) return std::nullopt;
  std::size_t pos = 0;
  const auto number = scanNumber(t, pos, "in " + std::string(name));
  // The rest after the number must be exactly a unit, so "10 px" fails on " px".
  const std::string_view unit = t.substr(pos);
  if (number && unit == "%") return Length{*number, true};
  for (const auto& [u, scale] : kUnits)
    if (number && u == unit) return Length{*number * scale, false};
  // This is also reached when no number starts the text.
  throw SyntaxError(std::string(name) + " \"" + std::string(t) + "\" is not a length");
}

struct ViewBox {
  double x, y, width, height;
};

// Needs exactly four numbers, with separators allowed, and nothing left over; any other shape
// throws.
std::optional<ViewBox> viewBox(pugi::xml_node node) {
  const std::string_view text = node.attribute("viewBox").value();
  if (trim(text).empty()) return std::nullopt;
  std::array<double, 4> v{};
  std::size_t pos = 0;
  skipSpaces(text, pos);
  for (double& n : v) {
    const auto number = scanNumber(text, pos, "in viewBox");
    if (!number) throw SyntaxError("viewBox \"" + std::string(text) + "\" is not valid");
    n = *number;
    skipSeparator(text, pos);
  }
  if (pos != text.size()) throw SyntaxError("viewBox \"" + std::string(text) + "\" is not valid");
  // A viewBox without area disables rendering; the host does not scale by it.
  if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return ViewBox{v[0], v[1], v[2], v[3]};
}

}  // namespace

// A percentage, a negative or an absent width or height leaves that size at 0. The viewport inside
// is the viewBox size when there is a usable one, and otherwise the canvas size.
CanvasSize canvasSize(pugi::xml_node root) {
  CanvasSize canvas;
  const auto w = length("width", root.attribute("width").value());
  const auto h = length("height", root.attribute("height").value());
  if (w && !w->percent && w->value >= 0) canvas.width = w->value;
  if (h && !h->percent && h->value >= 0) canvas.height = h->value;
  if (const auto box = viewBox(root)) {
    canvas.viewport = {box->width, box->height};
  } else {
    canvas.viewport = {canvas.width, canvas.height};
  }
  return canvas;
}

std::optional<Matrix> nestedViewport(pugi::xml_node svg, const ViewportSize& parent,
                                     ViewportSize& inner) {
  // When the attribute is absent, resolve gives initial. A negative initial marks width and
  // height, whose default is the whole parent size, or NaN when that size is unknown. A percentage
  // of an unknown whole gives none. For example, width="50%" in an 800-wide parent gives 400.
  const auto resolve = [&](const char* name, double whole,
                           double initial) -> std::optional<double> {
    const auto l = length(name, svg.attribute(name).value());
    if (!l)
      return initial < 0 ? std::optional<double>(whole > 0 ? whole : std::nan(""))
                         : std::optional<double>(initial);
    if (!l->percent) return l->value;
    if (!(whole > 0)) return std::nullopt;
    return l->value / 100 * whole;
  };
  const auto x = resolve("x", parent.width, 0);
  const auto y = resolve("y", parent.height, 0);
  const auto width = resolve("width", parent.width, -1);
  const auto height = resolve("height", parent.height, -1);
  // The viewBox is read before the x and y check, so a malformed viewBox throws even when x or y
  // cannot be resolved.
  const std::optional<ViewBox> box = viewBox(svg);
  if (!x || !y) return std::nullopt;
  Matrix m{1, 0, 0, 1, *x, *y};
  if (!box) {
    // Without a viewBox, an unknown size becomes 0 for the inside, and the matrix is only the x, y
    // offset.
    inner = {width && std::isfinite(*width) ? *width : 0,
             height && std::isfinite(*height) ? *height : 0};
    return m;
  }
  inner = {box->width, box->height};
  // Scaling a viewBox needs both sizes.
  if (!width || !height || !std::isfinite(*width) || !std::isfinite(*height)) return std::nullopt;
  double sx = *width / box->width;
  double sy = *height / box->height;
  std::string_view par = trim(svg.attribute("preserveAspectRatio").value());
  if (par.starts_with("defer")) par = trim(par.substr(5));
  const std::size_t space = par.find_first_of(" \t\r\n");
  const std::string_view align = par.substr(0, space);
  const std::string_view mode = space == std::string_view::npos ? "" : trim(par.substr(space));
  double tx = 0, ty = 0;
  if (align != "none") {
    // meet takes the smaller scale and slice the larger. For example, a 200 × 100 viewport with a
    // 100 × 100 viewBox gives sx 2 and sy 1. meet picks 1, which leaves freeX 100, so xMid sets tx
    // to 50.
    const double s = mode == "slice" ? std::max(sx, sy) : std::min(sx, sy);
    sx = sy = s;
    const std::string_view a = align.empty() ? "xMidYMid" : align;
    const double freeX = *width - box->width * s;
    const double freeY = *height - box->height * s;
    // An align that matches none of these keeps 0, which is the xMin and YMin placement.
    if (a.find("xMid") != std::string_view::npos) tx = freeX / 2;
    if (a.find("xMax") != std::string_view::npos) tx = freeX;
    if (a.find("YMid") != std::string_view::npos) ty = freeY / 2;
    if (a.find("YMax") != std::string_view::npos) ty = freeY;
  }
  // The viewBox origin lands at (tx, ty) inside the viewport, which x and y then shift.
  return m * Matrix{sx, 0, 0, sy, tx - box->x * sx, ty - box->y * sy};
}

}  // namespace host::svg_detail
