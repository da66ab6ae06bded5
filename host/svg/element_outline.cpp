/*
 * Turns one shape element into the subpaths it draws. A path element has its d data read as far as
 * renderers draw it. Every other shape goes to shapeOutline, which measures lengths against the
 * viewport and the element's font size.
 */
#include "host/svg/element_outline.hpp"

#include "host/svg/shapes.hpp"

namespace host::svg_detail {

Outline outlineOf(pugi::xml_node element, std::string_view localName, const ViewportSize& viewport,
                  double fontSize) {
  Outline outline;
  if (localName == "path") {
    DrawnPathData drawn = parsePathDataAsDrawn(element.attribute("d").value());
    outline.paths = std::move(drawn.paths);
    if (!drawn.error.empty())
      outline.partlyDrawn = "d is drawn up to its error, as renderers draw it: " + drawn.error;
    // A path without data is still path art, as it always was: empty.
    if (outline.paths.empty()) outline.paths.emplace_back();
    return outline;
  }
  // Only shapes other than path need this context, for percentages and em or ex lengths.
  LengthContext context;
  context.viewportWidth = viewport.width;
  context.viewportHeight = viewport.height;
  context.fontSize = fontSize;
  ShapeOutline shape = shapeOutline(element, context);
  outline.paths = std::move(shape.paths);
  return outline;
}

}  // namespace host::svg_detail
