// The host's paint style from an element's computed style.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/document/document.hpp"
#include "host/svg/css/style_note.hpp"
#include "host/svg/css/style_resolver.hpp"
#include "host/svg/lengths.hpp"

namespace host::svg_detail {

struct PaintContext {
  LengthContext lengths;  // viewport for percentages; its fontSize is ignored (the style's is used)
  // Whether a url() reference ("#id") names a paint server of the document;
  // when not given, every reference is taken to.
  std::function<bool(std::string_view reference)> paintServerExists;
};

// Widths, dashes and offsets in the element's user space. A url() paint is
// paint with Color::Kind::PaintServer; paint with no opacity is off.
PaintStyle paintStyleOf(const ComputedStyle& style, const PaintContext& context,
                        std::vector<StyleNote>* notes);

}  // namespace host::svg_detail
