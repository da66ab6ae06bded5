// Lengths with units, as SVG attributes and CSS give them.
#pragma once

#include <optional>
#include <string_view>

namespace host::svg_detail {

enum class LengthUnit { None, Px, Pt, Pc, Mm, Cm, In, Em, Ex, Percent };

struct Length {
  double value = 0;
  LengthUnit unit = LengthUnit::None;
  friend bool operator==(const Length&, const Length&) = default;
};

// What a percentage is of: SVG measures x and widths against the viewport's
// width, y and heights against its height, anything else against its diagonal.
enum class PercentOf { Width, Height, Diagonal };

struct LengthContext {
  // The nearest viewport in user units (its viewBox, else its width and height);
  // 0 when unknown.
  double viewportWidth = 0, viewportHeight = 0;
  double fontSize = 16;  // the element's font size in user units
};

// A number with an optional unit (any case); throws SyntaxError naming
// `property`. Negative values are the caller's to refuse.
Length parseLength(std::string_view text, std::string_view property);
std::optional<Length> tryParseLength(std::string_view text);

// In user units: px 1, pt 96/72, pc 16, mm 96/25.4, cm 96/2.54, in 96,
// em the font size, ex half of it, % of the viewport.
double resolveLength(const Length& length, const LengthContext& context, PercentOf percentOf);

}  // namespace host::svg_detail
