/*
 * Parses, merges and writes the paint properties of SVG style: fill, stroke, the stroke's width,
 * caps, joins, miter limit and dashes, and fill-rule. mergePaint gathers their text from
 * attributes and then from style declarations. resolvePaint applies that text over a black fill.
 * formatPaintProperty writes a PaintStyle back out, and canonicalPaintProperty puts the two
 * together to normalise one value. Values that are not supported throw SyntaxError naming the
 * property and its value.
 */
#include "host/svg/paint.hpp"

#include <algorithm>
#include <array>

#include "host/svg/color_text.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// Caps and joins are stored as indexes into these lists, so their order fixes the codes: butt 0,
// round 1, square 2.
constexpr std::array<std::string_view, 3> kCaps{"butt", "round", "square"};
constexpr std::array<std::string_view, 3> kJoins{"miter", "round", "bevel"};

std::string quotedValue(std::string_view name, std::string_view value) {
  return std::string(name) + " \"" + std::string(value) + "\"";
}

// The match is exact and case-sensitive, so "Round" throws.
int keyword(std::string_view name, std::string_view value,
            const std::array<std::string_view, 3>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (value == words[i]) return static_cast<int>(i);
  }
  throw SyntaxError(quotedValue(name, value) + " is not supported");
}

double length(std::string_view name, std::string_view value) {
  // A px suffix is accepted, and a negative value is refused.
  const double v = parseNumber(value, "in " + std::string(name), /*pxAllowed=*/true);
  if (v < 0) throw SyntaxError(quotedValue(name, value) + " must not be negative");
  return v;
}

// "none" gives no dashes. Otherwise each item is a non-negative number, optionally followed by px,
// with separators as skipSeparator takes them, so "4px, 2" gives 4 and 2.
std::vector<double> dashes(std::string_view value) {
  std::vector<double> out;
  if (value == "none") return out;
  std::size_t pos = 0;
  skipSpaces(value, pos);
  while (pos < value.size()) {
    const auto v = scanNumber(value, pos, "in stroke-dasharray");
    if (pos < value.size() && value.substr(pos, 2) == "px") pos += 2;
    if (!v || *v < 0) throw SyntaxError(quotedValue("stroke-dasharray", value) + " is not valid");
    out.push_back(*v);
    skipSeparator(value, pos);
  }
  return out;
}

// Sets paint on or off, with its colour.
void paint(std::string_view name, std::string_view value, bool& on, Color& color) {
  const PaintValue parsed = parsePaintValue(value, name);
  switch (parsed.kind) {
    case PaintValue::Kind::None:
      on = false;
      return;
    case PaintValue::Kind::Url:
      throw SyntaxError(quotedValue(name, value) +
                        " is not supported: gradients and patterns cannot be read, only colours");
    case PaintValue::Kind::ContextFill:
    case PaintValue::Kind::ContextStroke:
      throw SyntaxError(quotedValue(name, value) + " is not supported");
    case PaintValue::Kind::Color:
      break;
  }
  if (parsed.color.current) {
    throw SyntaxError(quotedValue(name, value) + " is not supported: give the colour itself");
  }
  // Fully transparent paint draws nothing.
  on = parsed.color.alpha > 0;
  color = parsed.color.color;
}

// An unknown name is ignored, and each known name sets only its own fields.
void apply(PaintStyle& style, std::string_view name, std::string_view value) {
  if (name == "fill") {
    paint(name, value, style.fillPaint, style.fillColor);
  } else if (name == "stroke") {
    paint(name, value, style.strokePaint, style.strokeColor);
  } else if (name == "stroke-width") {
    style.strokeWidth = length(name, value);
  } else if (name == "stroke-linecap") {
    style.cap = keyword(name, value, kCaps);
  } else if (name == "stroke-linejoin") {
    style.join = keyword(name, value, kJoins);
  } else if (name == "stroke-miterlimit") {
    style.miterLimit = parseNumber(value, "in stroke-miterlimit");
  } else if (name == "stroke-dasharray") {
    style.dash = dashes(value);
  } else if (name == "stroke-dashoffset") {
    style.dashOffset = parseNumber(value, "in stroke-dashoffset", /*pxAllowed=*/true);
  } else if (name == "fill-rule") {
    if (value != "nonzero" && value != "evenodd") {
      throw SyntaxError(quotedValue(name, value) + " is not supported");
    }
    style.evenOdd = value == "evenodd";
  }
}

// Resolution starts from a black fill, with PaintStyle's defaults for the rest.
PaintStyle initialPaint() {
  PaintStyle style;
  style.fillPaint = true;
  style.fillColor = parseColor("#000000", "fill");
  return style;
}

// The reverse of keyword: a code outside the list throws instead of writing a name.
std::string code(std::string_view name, int value, const std::array<std::string_view, 3>& words) {
  if (value < 0 || value >= static_cast<int>(words.size())) {
    throw SyntaxError(std::string(name) + " code " + std::to_string(value) + " is unknown");
  }
  return std::string(words[static_cast<std::size_t>(value)]);
}

}  // namespace

const std::vector<std::string_view>& paintPropertyNames() {
  static const std::vector<std::string_view> names{"fill",
                                                   "stroke",
                                                   "stroke-width",
                                                   "stroke-linecap",
                                                   "stroke-linejoin",
                                                   "stroke-miterlimit",
                                                   "stroke-dasharray",
                                                   "stroke-dashoffset",
                                                   "fill-rule"};
  return names;
}

bool isPaintProperty(std::string_view name) {
  const auto& names = paintPropertyNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

Attributes parseStyleAttribute(std::string_view style) {
  Attributes out;
  std::size_t start = 0;
  // Using <= lets the text after the last semicolon be read. Empty pieces are skipped, so
  // "fill:red;;stroke: blue;" gives fill red and stroke blue.
  while (start <= style.size()) {
    std::size_t end = style.find(';', start);
    if (end == std::string_view::npos) end = style.size();
    const std::string_view declaration = trim(style.substr(start, end - start));
    start = end + 1;
    if (declaration.empty()) continue;
    const std::size_t colon = declaration.find(':');
    // Only a missing colon or an empty name is an error; an empty value is kept.
    if (colon == std::string_view::npos || trim(declaration.substr(0, colon)).empty()) {
      throw SyntaxError("bad style declaration \"" + std::string(declaration) + "\"");
    }
    // The text is split at the first colon only, so a value may itself hold colons.
    out.emplace_back(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
  }
  return out;
}

std::string formatStyleAttribute(const Attributes& declarations) {
  std::string out;
  for (const auto& [name, value] : declarations) {
    if (!out.empty()) out += ';';
    // Declarations are written in their given order, with no spaces and no escaping.
    out += name + ":" + value;
  }
  return out;
}

// Attributes are read first and style declarations second, so a declaration in style overrides the
// same presentation attribute, and a later duplicate overrides an earlier one. An inherit value is
// skipped, leaving whatever into already holds for that name.
void mergePaint(PaintProperties& into, const Attributes& attributes) {
  const auto set = [&](const std::string& name, const std::string& value) {
    if (isPaintProperty(name) && trim(value) != "inherit") into[name] = std::string(trim(value));
  };
  for (const auto& [name, value] : attributes) set(name, value);
  for (const auto& [name, value] : attributes) {
    if (name != "style") continue;
    for (const auto& [property, text] : parseStyleAttribute(value)) set(property, text);
  }
}

PaintStyle resolvePaint(const PaintProperties& properties) {
  PaintStyle style = initialPaint();
  // Each name sets fields of its own, so the order in which properties are applied does not change
  // the result.
  for (const auto& [name, value] : properties) apply(style, name, value);
  return style;
}

std::string formatPaintProperty(const PaintStyle& style, std::string_view name) {
  // Paint on with no colour paints nothing, as "none" says.
  const auto paintText = [](bool on, const Color& color) {
    // Only gray and RGB colours are written; a colour of any other kind comes out as none.
    const bool colour = color.kind == Color::Kind::Gray || color.kind == Color::Kind::Rgb;
    return on && colour ? formatColor(color) : "none";
  };
  if (name == "fill") return paintText(style.fillPaint, style.fillColor);
  if (name == "stroke") return paintText(style.strokePaint, style.strokeColor);
  if (name == "stroke-width") return formatNumber(style.strokeWidth);
  if (name == "stroke-linecap") return code(name, style.cap, kCaps);
  if (name == "stroke-linejoin") return code(name, style.join, kJoins);
  if (name == "stroke-miterlimit") return formatNumber(style.miterLimit);
  if (name == "stroke-dasharray") {
    if (style.dash.empty()) return "none";
    std::string out;
    for (double d : style.dash) out += (out.empty() ? "" : ",") + formatNumber(d);
    return out;
  }
  if (name == "stroke-dashoffset") return formatNumber(style.dashOffset);
  if (name == "fill-rule") return style.evenOdd ? "evenodd" : "nonzero";
  // A name that is not a paint property gives empty text.
  return {};
}

// Normalises one declaration by reading it over the initial paint and writing it back, so dash
// lists come back comma-separated; the result is empty when the value does not read.
std::string canonicalPaintProperty(std::string_view name, std::string_view value) {
  try {
    PaintStyle style = initialPaint();
    apply(style, name, value);
    return formatPaintProperty(style, name);
  } catch (const SyntaxError&) {
    return {};
  }
}

}  // namespace host::svg_detail
