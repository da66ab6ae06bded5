// The basic shapes as path outlines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/svg/lengths.hpp"
#include "host/svg/path_data.hpp"

namespace pugi {
class xml_node;
}

namespace host::svg_detail {

// rect, circle, ellipse, line, polyline, polygon (a name without its prefix).
bool isShapeElement(std::string_view localName);

struct ShapeOutline {
  std::vector<PathData> paths;  // user space, y down; empty when the shape draws nothing
  std::string nothingDrawn;     // why it draws nothing, when paths is empty
};

// The outline SVG draws for the shape element: one subpath, clockwise on the
// screen, starting where SVG starts it. Throws SyntaxError for a geometry
// attribute that does not read (bad number, unknown unit, odd points).
ShapeOutline shapeOutline(const pugi::xml_node& element, const LengthContext& context);

}  // namespace host::svg_detail
