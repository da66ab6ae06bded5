// The outline a shape element draws, in its own user space (y down).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/svg/path_data.hpp"

namespace host::svg_detail {

struct ViewportSize {
  double width = 0, height = 0;  // 0 when unknown
};

struct Outline {
  std::vector<PathData> paths;  // one per subpath
  std::string partlyDrawn;      // why only part of the data is drawn, when it is
};

// localName is the element's name without its namespace prefix. Path data is
// read as far as renderers draw it; throws SyntaxError for other data that does
// not read.
Outline outlineOf(pugi::xml_node element, std::string_view localName, const ViewportSize& viewport,
                  double fontSize);

}  // namespace host::svg_detail
