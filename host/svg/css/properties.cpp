/*
 * Holds the table of supported presentation properties, with whether each is inherited and its
 * initial value text, and maps names to Property values and back. validateValue checks a value for
 * one property by running it through the paint, colour, length and number parsers or matching it
 * against keyword lists. It throws SyntaxError when the value is refused and returns nothing
 * otherwise. cssWideKeyword classifies inherit, initial, unset and revert, and needsCssEngine
 * detects function values such as var() and calc().
 */
#include "host/svg/css/properties.hpp"

#include <array>
#include <cctype>
#include <string>

#include "host/svg/color_text.hpp"
#include "host/svg/lengths.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

struct PropertyInfo {
  std::string_view name;
  bool inherited;
  std::string_view initial;
};

// The table is indexed by the Property enum's value, so its entries must stay in the enum's order;
// info and both name lookups depend on this.
constexpr std::array<PropertyInfo, kPropertyCount> kProperties{{
    {"fill", true, "black"},
    {"stroke", true, "none"},
    {"stroke-width", true, "1"},
    {"stroke-linecap", true, "butt"},
    {"stroke-linejoin", true, "miter"},
    {"stroke-miterlimit", true, "4"},
    {"stroke-dasharray", true, "none"},
    {"stroke-dashoffset", true, "0"},
    {"fill-rule", true, "nonzero"},
    {"color", true, "black"},
    {"font-size", true, "medium"},
    {"display", false, "inline"},
    {"visibility", true, "visible"},
    {"opacity", false, "1"},
    {"fill-opacity", true, "1"},
    {"stroke-opacity", true, "1"},
    {"clip-path", false, "none"},
    {"mask", false, "none"},
    {"filter", false, "none"},
    {"marker-start", true, "none"},
    {"marker-mid", true, "none"},
    {"marker-end", true, "none"},
    {"vector-effect", false, "none"},
}};

const PropertyInfo& info(Property p) {
  return kProperties[static_cast<std::size_t>(p)];
}

bool equalsLower(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (asciiLower(text[i]) != lowerWord[i]) return false;
  }
  return true;
}

template <std::size_t N>
bool oneOf(std::string_view value, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words) {
    if (equalsLower(value, w)) return true;
  }
  return false;
}

// Every refusal here is a SyntaxError that quotes the property and the value as written.
[[noreturn]] void unsupported(Property p, std::string_view value) {
  throw SyntaxError(std::string(propertyName(p)) + " \"" + std::string(value) +
                    "\" is not supported");
}

void nonNegativeLength(Property p, std::string_view value) {
  const Length length = parseLength(value, propertyName(p));
  if (length.value < 0) {
    throw SyntaxError(std::string(propertyName(p)) + " \"" + std::string(value) +
                      "\" must not be negative");
  }
}

void dashes(std::string_view value) {
  if (equalsLower(value, "none")) return;
  std::size_t pos = 0;
  bool any = false;
  while (pos < value.size()) {
    std::size_t end = pos;
    while (end < value.size() && !isSpace(value[end]) && value[end] != ',') ++end;
    // Each dash length must parse and must not be negative. A part ends at whitespace or a comma,
    // and skipSeparator moves past whatever lies between parts.
    nonNegativeLength(Property::StrokeDasharray, value.substr(pos, end - pos));
    any = true;
    pos = end;
    skipSeparator(value, pos);
  }
  // A value with no parts at all, such as empty text, is refused.
  if (!any) unsupported(Property::StrokeDasharray, value);
}

void number(Property p, std::string_view value, double minimum) {
  const double v = parseNumber(value, "in " + std::string(propertyName(p)));
  // stroke-miterlimit passes 1 as the minimum, so "0.5" is refused while "1" and "10" pass.
  if (v < minimum) unsupported(p, value);
}

void opacity(Property p, std::string_view value) {
  const std::string_view t = trim(value);
  // One trailing % is removed before the number is read. The range is not checked, so "150%" and
  // "-2" both pass.
  const bool percent = !t.empty() && t.back() == '%';
  parseNumber(percent ? t.substr(0, t.size() - 1) : t, "in " + std::string(propertyName(p)));
}

void fontSize(std::string_view value) {
  static constexpr std::array<std::string_view, 10> kWords{
      "xx-small", "x-small",  "small",     "medium", "large",
      "x-large",  "xx-large", "xxx-large", "larger", "smaller"};
  // Size keywords match in any case; anything else must be a non-negative length.
  if (oneOf(value, kWords)) return;
  nonNegativeLength(Property::FontSize, value);
}

}  // namespace

std::string_view propertyName(Property property) {
  return info(property).name;
}

std::optional<Property> propertyFromAttribute(std::string_view name) {
  for (std::size_t i = 0; i < kPropertyCount; ++i) {
    // Attribute names are compared exactly, so "fill-Rule" is unknown here, while
    // propertyFromCssName ignores ASCII case.
    if (kProperties[i].name == name) return static_cast<Property>(i);
  }
  return std::nullopt;
}

std::optional<Property> propertyFromCssName(std::string_view name) {
  for (std::size_t i = 0; i < kPropertyCount; ++i) {
    if (equalsLower(name, kProperties[i].name)) return static_cast<Property>(i);
  }
  return std::nullopt;
}

bool isInherited(Property property) {
  return info(property).inherited;
}

std::string_view initialValue(Property property) {
  return info(property).initial;
}

CssWide cssWideKeyword(std::string_view value) {
  // Seven is the length of inherit and initial, the longest keywords, so longer text is rejected
  // at once; revert is reported as Unset.
  if (value.empty() || value.size() > 7) return CssWide::None;
  if (equalsLower(value, "inherit")) return CssWide::Inherit;
  if (equalsLower(value, "initial")) return CssWide::Initial;
  if (equalsLower(value, "unset") || equalsLower(value, "revert")) return CssWide::Unset;
  return CssWide::None;
}

bool needsCssEngine(std::string_view value) {
  // A cheap test on the characters three and four places ahead skips most positions before any
  // function name is compared. Names match in any case, so "VAR(--x)" counts.
  for (std::size_t i = 0; i + 4 < value.size(); ++i) {
    if (value[i + 4] != '(' && value[i + 3] != '(') continue;
    const std::string_view at = value.substr(i);
    for (std::string_view f : {"var(", "calc(", "env(", "attr(", "min(", "max(", "clamp("}) {
      if (at.size() >= f.size() && equalsLower(at.substr(0, f.size()), f)) return true;
    }
  }
  return false;
}

void validateValue(Property property, std::string_view value) {
  static constexpr std::array<std::string_view, 3> kCaps{"butt", "round", "square"};
  static constexpr std::array<std::string_view, 5> kJoins{"miter", "round", "bevel", "arcs",
                                                          "miter-clip"};
  static constexpr std::array<std::string_view, 2> kRules{"nonzero", "evenodd"};
  static constexpr std::array<std::string_view, 3> kVisibility{"visible", "hidden", "collapse"};
  const std::string_view name = propertyName(property);
  switch (property) {
    case Property::Fill:
    case Property::Stroke:
      parsePaintValue(value, name);
      return;
    case Property::StrokeWidth:
    case Property::StrokeDashoffset:
      // stroke-width must not be negative, while stroke-dashoffset takes any length.
      if (property == Property::StrokeWidth) {
        nonNegativeLength(property, value);
      } else {
        parseLength(value, name);
      }
      return;
    case Property::StrokeLinecap:
      if (!oneOf(value, kCaps)) unsupported(property, value);
      return;
    case Property::StrokeLinejoin:
      if (!oneOf(value, kJoins)) unsupported(property, value);
      return;
    case Property::StrokeMiterlimit:
      number(property, value, 1);
      return;
    case Property::StrokeDasharray:
      dashes(value);
      return;
    case Property::FillRule:
      if (!oneOf(value, kRules)) unsupported(property, value);
      return;
    case Property::Color:
      parseCssColor(value, name);
      return;
    case Property::FontSize:
      fontSize(value);
      return;
    case Property::Visibility:
      if (!oneOf(value, kVisibility)) unsupported(property, value);
      return;
    case Property::Opacity:
    case Property::FillOpacity:
    case Property::StrokeOpacity:
      opacity(property, value);
      return;
    // These properties only have to be non-empty; their content is not checked here.
    case Property::Display:
    case Property::ClipPath:
    case Property::Mask:
    case Property::Filter:
    case Property::MarkerStart:
    case Property::MarkerMid:
    case Property::MarkerEnd:
    case Property::VectorEffect:
    case Property::Count:
      if (value.empty()) unsupported(property, value);
      return;
  }
}

}  // namespace host::svg_detail
