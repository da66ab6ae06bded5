/*
 * Parses a number with an optional unit and converts it to user units at 96 per inch. scan trims
 * the text, reads a number, and accepts the rest only when it names a unit, in any case.
 * parseLength throws when that fails. tryParseLength returns nothing instead, also when scanNumber
 * itself throws.
 */
#include "host/svg/lengths.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// The empty name matches a bare number, which is taken as user units.
constexpr std::array<std::pair<std::string_view, LengthUnit>, 10> kUnits{{
    {"", LengthUnit::None},
    {"px", LengthUnit::Px},
    {"pt", LengthUnit::Pt},
    {"pc", LengthUnit::Pc},
    {"mm", LengthUnit::Mm},
    {"cm", LengthUnit::Cm},
    {"in", LengthUnit::In},
    {"em", LengthUnit::Em},
    {"ex", LengthUnit::Ex},
    {"%", LengthUnit::Percent},
}};

// Only a is lowered, so b must be given in lower case, as every kUnits name is.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != b[i]) return false;
  }
  return true;
}

std::optional<Length> scan(std::string_view text, std::string_view property) {
  const std::string_view t = trim(text);
  std::size_t pos = 0;
  const auto number = scanNumber(t, pos, "in " + std::string(property), /*unitMayFollow=*/true);
  if (!number) return std::nullopt;
  // All that follows the number must be the unit, so "10 px" with a space, or "10pxx", does not
  // read.
  const std::string_view unit = t.substr(pos);
  for (const auto& [name, kind] : kUnits) {
    if (sameLetters(unit, name)) return Length{*number, kind};
  }
  return std::nullopt;
}

}  // namespace

Length parseLength(std::string_view text, std::string_view property) {
  if (const auto length = scan(text, property)) return *length;
  throw SyntaxError("bad length \"" + std::string(trim(text)) + "\" in " + std::string(property));
}

std::optional<Length> tryParseLength(std::string_view text) {
  try {
    return scan(text, "");
  } catch (const SyntaxError&) {
    return std::nullopt;
  }
}

double resolveLength(const Length& length, const LengthContext& context, PercentOf percentOf) {
  const double v = length.value;
  switch (length.unit) {
    case LengthUnit::None:
    case LengthUnit::Px:
      return v;
    case LengthUnit::Pt:
      // For example, 12pt is 12 * 96 / 72 = 16 user units.
      return v * 96 / 72;
    case LengthUnit::Pc:
      return v * 16;
    case LengthUnit::Mm:
      return v * 96 / 25.4;
    case LengthUnit::Cm:
      return v * 96 / 2.54;
    case LengthUnit::In:
      return v * 96;
    case LengthUnit::Em:
      return v * context.fontSize;
    case LengthUnit::Ex:
      // An ex is taken as half the font size: 2ex at font size 16 is 16 user units.
      return v * context.fontSize / 2;
    case LengthUnit::Percent:
      break;
  }
  const double w = context.viewportWidth, h = context.viewportHeight;
  const double base = percentOf == PercentOf::Width    ? w
                      : percentOf == PercentOf::Height ? h
                                                       : std::sqrt((w * w + h * h) / 2);
  return v / 100 * base;
}

}  // namespace host::svg_detail
