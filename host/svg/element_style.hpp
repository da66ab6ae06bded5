// The paint and visibility of elements as the file's renderer works them out.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/document/document.hpp"
#include "host/svg/paint.hpp"

namespace host::svg_detail {

struct ElementStyle {
  PaintProperties paint;   // inherited paint properties, as text
  std::string color;       // the current colour, for currentColor
  bool invisible = false;  // visibility hidden or collapse, inherited
};

class ElementStyles {
 public:
  explicit ElementStyles(pugi::xml_node root);
  // element's style, given its parent's. notes collects what is not worked out
  // exactly. Throws SyntaxError for values that do not read.
  ElementStyle compute(pugi::xml_node element, const ElementStyle& parent,
                       std::vector<std::string>& notes) const;
  // True when element has display none: neither it nor its contents are drawn.
  bool displayNone(pugi::xml_node element) const;
  // What an element with this style paints with (user-space widths).
  PaintStyle paintOf(const ElementStyle& style, std::vector<std::string>& notes) const;

 private:
  bool sheets_ = false;
};

}  // namespace host::svg_detail
