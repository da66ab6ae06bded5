// The paint and visibility of elements as the file's renderer works them out:
// the cascade of presentation attributes, style sheets and style attributes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "host/document/document.hpp"
#include "host/svg/css/style_resolver.hpp"
#include "host/svg/element_outline.hpp"

namespace host::svg_detail {

class ElementStyles {
 public:
  explicit ElementStyles(pugi::xml_node root);
  // What the document's style sheets hold that the host does not apply.
  std::vector<std::string> documentNotes() const;
  // element's style, given its parent's. notes collects what is not worked
  // out exactly and values that do not read, which are ignored.
  ComputedStyle compute(pugi::xml_node element, const ComputedStyle& parent,
                        std::vector<std::string>& notes) const;
  static bool displayNone(const ComputedStyle& style);
  static bool invisible(const ComputedStyle& style);
  // What an element with this style paints with, in its user space.
  PaintStyle paintOf(const ComputedStyle& style, const ViewportSize& viewport,
                     std::vector<std::string>& notes) const;

 private:
  bool exists(std::string_view reference) const;
  // Whether paint worked out for one style holds for the other.
  static bool samePaintInputs(const ComputedStyle& a, const ComputedStyle& b);

  // The last paint worked out without notes: siblings mostly paint alike.
  struct LastPaint {
    bool valid = false;
    ComputedStyle style;
    ViewportSize viewport;
    PaintStyle paint;
  };

  pugi::xml_node root_;
  StyleResolver resolver_;
  mutable std::unique_ptr<std::unordered_set<std::string_view>> ids_;
  mutable std::vector<StyleNote> scratch_;
  mutable LastPaint last_;
};

}  // namespace host::svg_detail
