/*
 * Sorts an SVG element's local name into a role by looking it up in fixed name lists. Names are
 * compared exactly, with case, and any name not listed, including unknown ones, is NotArt.
 */
#include "host/svg/element_roles.hpp"

#include <algorithm>
#include <array>

namespace host::svg_detail {

namespace {

constexpr std::array<std::string_view, 7> kShapes{"path", "rect",     "circle", "ellipse",
                                                  "line", "polyline", "polygon"};
constexpr std::array<std::string_view, 4> kGroups{"g", "a", "switch", "svg"};
constexpr std::array<std::string_view, 2> kPlaced{"use", "foreignObject"};

// A linear search is enough: the longest list holds seven names.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The lists share no name, so the order of these checks does not change the result.
Role roleOf(std::string_view name) {
  if (among(kShapes, name)) return Role::Shape;
  if (among(kGroups, name)) return Role::Group;
  if (name == "text") return Role::Text;
  if (name == "image") return Role::Image;
  if (among(kPlaced, name)) return Role::Placed;
  // defs, symbol, clipPath, mask, marker, pattern, gradients, style, metadata, ...
  return Role::NotArt;
}

}  // namespace host::svg_detail
