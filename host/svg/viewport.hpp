// The root's canvas and the viewports of nested <svg> elements.
#pragma once

#include <optional>

#include <pugixml.hpp>

#include "host/document/document.hpp"
#include "host/svg/element_outline.hpp"

namespace host::svg_detail {

struct CanvasSize {
  double width = 0, height = 0;  // in user units; 0 when absent or relative
  ViewportSize viewport;         // what percentages inside refer to
};

CanvasSize canvasSize(pugi::xml_node root);

// The transform from a nested <svg>'s contents to its parent's user space
// (x, y, viewBox and preserveAspectRatio), and its viewport for what is inside;
// none when it depends on a viewport size that is not known. Throws SyntaxError.
std::optional<Matrix> nestedViewport(pugi::xml_node svg, const ViewportSize& parent,
                                     ViewportSize& inner);

}  // namespace host::svg_detail
