// What the reader does with each kind of node it meets inside <svg> and <g>.
#pragma once

#include <pugixml.hpp>

namespace host::svg_detail {

enum class Role {
  Skip,         // whitespace between elements
  Path,         // becomes path art
  Group,        // becomes group art, or a layer at the top
  Kept,         // text and image: art kept as markup
  Inert,        // draws nothing: kept as markup in its place
  Convertible,  // a shape that a path can replace
  Unsupported,
};

Role roleOf(pugi::xml_node node);

}  // namespace host::svg_detail
