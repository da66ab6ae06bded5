// What the reader makes of each element of the SVG namespace.
#pragma once

#include <string_view>

namespace host::svg_detail {

enum class Role {
  NotArt,  // draws nothing by itself, or only where something refers to it: kept as it is
  Shape,   // path, rect, circle, ...: path art, or a compound path
  Group,   // g, a, switch, nested svg
  Text,
  Image,
  Placed,  // use, foreignObject: drawn, but no path
};

// name is the local name of an element in the SVG namespace.
Role roleOf(std::string_view name);

}  // namespace host::svg_detail
