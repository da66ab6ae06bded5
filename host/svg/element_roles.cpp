#include "host/svg/element_roles.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

constexpr std::array<std::string_view, 14> kInert{
    "title",          "desc",           "metadata", "defs",     "style", "script", "symbol",
    "linearGradient", "radialGradient", "pattern",  "clipPath", "mask",  "marker", "filter"};

constexpr std::array<std::string_view, 7> kShapes{"rect",     "circle",  "ellipse", "line",
                                                  "polyline", "polygon", "use"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Role roleOf(pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_element:
      break;
    case pugi::node_pcdata:
      return trim(node.value()).empty() ? Role::Skip : Role::Inert;
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi:
      return Role::Inert;
    default:
      return Role::Skip;
  }
  const std::string_view name = node.name();
  // Editors' own elements (sodipodi:namedview and the like) live in other namespaces.
  if (name.find(':') != std::string_view::npos) return Role::Inert;
  if (name == "path") return Role::Path;
  if (name == "g") return Role::Group;
  if (name == "text" || name == "image") return Role::Kept;
  if (among(kInert, name)) return Role::Inert;
  if (among(kShapes, name)) return Role::Convertible;
  return Role::Unsupported;
}

}  // namespace host::svg_detail
