#include "host/svg/element_outline.hpp"

#include "host/svg/shapes.hpp"

namespace host::svg_detail {

Outline outlineOf(pugi::xml_node element, std::string_view localName, const ViewportSize& viewport,
                  double fontSize) {
  Outline outline;
  if (localName == "path") {
    outline.paths = parsePathDataList(element.attribute("d").value());
    // A path without data is still path art, as it always was: empty.
    if (outline.paths.empty()) outline.paths.emplace_back();
    return outline;
  }
  LengthContext context;
  context.viewportWidth = viewport.width;
  context.viewportHeight = viewport.height;
  context.fontSize = fontSize;
  ShapeOutline shape = shapeOutline(element, context);
  outline.paths = std::move(shape.paths);
  outline.nothingDrawn = std::move(shape.nothingDrawn);
  return outline;
}

}  // namespace host::svg_detail
