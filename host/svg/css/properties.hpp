// The style properties the host computes, with their CSS rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace host::svg_detail {

enum class Property : std::uint8_t {
  Fill,
  Stroke,
  StrokeWidth,
  StrokeLinecap,
  StrokeLinejoin,
  StrokeMiterlimit,
  StrokeDasharray,
  StrokeDashoffset,
  FillRule,
  Color,
  FontSize,
  Display,
  Visibility,
  Opacity,
  FillOpacity,
  StrokeOpacity,
  ClipPath,
  Mask,
  Filter,
  MarkerStart,
  MarkerMid,
  MarkerEnd,
  VectorEffect,
  Count
};

inline constexpr std::size_t kPropertyCount = static_cast<std::size_t>(Property::Count);

std::string_view propertyName(Property property);
// The property a CSS name (any case) or presentation attribute (exact) names.
std::optional<Property> propertyFromCssName(std::string_view name);
std::optional<Property> propertyFromAttribute(std::string_view name);
bool isInherited(Property property);
std::string_view initialValue(Property property);

// Throws SyntaxError when the value is no valid value of the property, with the
// message a refusal would give ("bad colour ...", "stroke-linecap \"x\" is not
// supported"). The CSS-wide keywords are the caller's.
void validateValue(Property property, std::string_view value);

// inherit, initial, unset, revert, in any case.
enum class CssWide { None, Inherit, Initial, Unset };
CssWide cssWideKeyword(std::string_view value);

// var(), calc() and friends: values only a full CSS engine works out.
bool needsCssEngine(std::string_view value);

}  // namespace host::svg_detail
