// Colours and paint values as CSS and SVG write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/document/document.hpp"

namespace host::svg_detail {

// A colour with its opacity; `current` for currentColor, whose colour comes
// from the element's color property.
struct CssColor {
  Color color;
  double alpha = 1;
  bool current = false;
  friend bool operator==(const CssColor&, const CssColor&) = default;
};

// Every CSS colour form: #rgb #rgba #rrggbb #rrggbbaa, rgb() rgba() hsl() hsla()
// (comma or space syntax), the named colours, transparent, currentColor; any
// case. Throws SyntaxError naming `property`.
CssColor parseCssColor(std::string_view text, std::string_view property);

// An RGB colour, whatever its opacity; throws for currentColor too.
Color parseColor(std::string_view text, std::string_view property);
// "#rrggbb"; gray is ink, so gray 1 is black.
std::string formatColor(const Color& color);

// A fill or stroke value.
struct PaintValue {
  enum class Kind { None, Color, Url, ContextFill, ContextStroke };
  Kind kind = Kind::None;
  CssColor color;        // Kind::Color
  std::string_view url;  // Kind::Url: what url() holds, e.g. "#grad"; a view of the text
  std::optional<CssColor> fallback;  // Kind::Url: the colour given after it
  bool fallbackNone = false;         // Kind::Url: "none" given after it
};

// Throws SyntaxError naming `property`.
PaintValue parsePaintValue(std::string_view text, std::string_view property);

}  // namespace host::svg_detail
