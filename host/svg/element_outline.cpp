#include "host/svg/element_outline.hpp"

namespace host::svg_detail {

Outline outlineOf(pugi::xml_node element, std::string_view localName, const ViewportSize&) {
  Outline outline;
  if (localName != "path") {
    outline.nothingDrawn = "<" + std::string(localName) + "> is not read as a path yet";
    return outline;
  }
  outline.paths.push_back(parsePathData(element.attribute("d").value()));
  return outline;
}

}  // namespace host::svg_detail
