/*
 * Parses CSS and SVG colour text into a Color with an opacity, and fill or stroke text into a
 * PaintValue; it also prints a Color as #rrggbb. parseCssColor first cuts off an SVG icc-color()
 * part. ColorParser then tries hex, currentColor, transparent and the named colours, and finally
 * the rgb(), hsl() and hwb() functions. For those functions, split breaks out the arguments and
 * number, fraction or hueDegrees reads each one. Malformed text throws SyntaxError naming the
 * property; known colour functions that are not handled throw UnsupportedValue instead.
 */
#include "host/svg/color_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/svg/color_names.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

constexpr auto rgb = &Color::fromRgb;

Color fromHex(std::uint32_t v) {
  return rgb(((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = asciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

class ColorParser {
 public:
  ColorParser(std::string_view text, std::string_view property)
      : text_(trim(text)), property_(property) {}

  CssColor parse() {
    if (text_.starts_with('#')) return hex(text_.substr(1));
    const std::string name = lower(text_);
    if (name == "currentcolor") return CssColor{Color{}, 1, true};
    if (name == "transparent") return CssColor{rgb(0, 0, 0), 0, false};
    if (const auto value = namedColor(name)) return CssColor{fromHex(*value), 1, false};
    const auto open = name.find('(');
    // The npos test comes first, so empty text never reaches name.back(). Text with no
    // parenthesised form, such as an unknown name, is a syntax error.
    if (open == std::string::npos || name.back() != ')') throw bad();
    const std::string_view function = trim(std::string_view(name).substr(0, open));
    // inner is cut from text_, not name, so the arguments keep their case. lower() keeps the
    // length, so open is the same index in both; for "RGB(1 2 3)" inner is "1 2 3".
    const std::string_view inner = text_.substr(open + 1, text_.size() - open - 2);
    if (function == "rgb" || function == "rgba") return functional(inner, Form::Rgb);
    if (function == "hsl" || function == "hsla") return functional(inner, Form::Hsl);
    if (function == "hwb") return functional(inner, Form::Hwb);
    // Colour functions outside rgb, hsl and hwb are reported as unsupported rather than malformed.
    static constexpr std::array<std::string_view, 8> kOtherSpaces{
        "lab", "lch", "oklab", "oklch", "color", "color-mix", "device-cmyk", "light-dark"};
    if (std::find(kOtherSpaces.begin(), kOtherSpaces.end(), function) != kOtherSpaces.end()) {
      throw UnsupportedValue("colour function " + std::string(function) + "() in " +
                             std::string(property_) + " is not supported");
    }
    throw bad();
  }

 private:
  SyntaxError bad() const {
    return SyntaxError("bad colour \"" + std::string(text_) + "\" in " + std::string(property_));
  }

  CssColor hex(std::string_view digits) const {
    std::array<int, 8> d{};
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
      throw bad();
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
      d[i] = hexDigit(digits[i]);
      if (d[i] < 0) throw bad();
    }
    // #abc is #aabbcc; the fourth or eighth digits are the opacity.
    const bool shortForm = digits.size() <= 4;
    // Short form multiplies a digit by 17, the same as d*16+d, so "#f80" gives 255, 136 and 0 over
    // 255: 1, about 0.533, and 0. Long form pairs the digits, so "#ff880080" has opacity 128/255,
    // about 0.502.
    const auto channel = [&](std::size_t i) {
      return (shortForm ? d[i] * 17 : d[2 * i] * 16 + d[2 * i + 1]) / 255.0;
    };
    const bool withAlpha = digits.size() == 4 || digits.size() == 8;
    return CssColor{rgb(channel(0), channel(1), channel(2)), withAlpha ? channel(3) : 1.0, false};
  }

  // The parts of rgb() or hsl(): three, then the opacity if given.
  struct Parts {
    std::vector<std::string_view> values;
    bool alphaGiven = false;
  };

  Parts split(std::string_view inner) const {
    Parts parts;
    // Any comma selects comma syntax. In that syntax each value must be followed by a comma or the
    // end, and "/" is refused.
    const bool commas = inner.find(',') != std::string_view::npos;
    std::size_t pos = 0;
    bool slash = false;
    while (true) {
      skipSpaces(inner, pos);
      if (pos == inner.size()) break;
      // In space syntax a slash may appear once, and only after exactly three values, as in "255 0
      // 0 / 50%".
      if (inner[pos] == '/') {
        if (commas || slash || parts.values.size() != 3) throw bad();
        slash = true;
        ++pos;
        continue;
      }
      const std::size_t start = pos;
      while (pos < inner.size() && !isSpace(inner[pos]) && inner[pos] != ',' && inner[pos] != '/') {
        ++pos;
      }
      parts.values.push_back(inner.substr(start, pos - start));
      skipSpaces(inner, pos);
      if (commas && pos < inner.size()) {
        if (inner[pos] != ',') throw bad();
        ++pos;
        skipSpaces(inner, pos);
        if (pos == inner.size()) throw bad();  // a trailing comma
      }
    }
    // A slash must be followed by its opacity. Otherwise three or four values are accepted, so "1
    // 2 3 /" and "1 2" both fail.
    if (slash && parts.values.size() != 4) throw bad();
    if (parts.values.size() != 3 && parts.values.size() != 4) throw bad();
    parts.alphaGiven = parts.values.size() == 4;
    return parts;
  }

  // A number with an optional suffix; none for the keyword "none".
  double number(std::string_view text, std::string_view& unit) const {
    std::size_t pos = 0;
    std::optional<double> value;
    try {
      value = scanNumber(text, pos, "", /*unitMayFollow=*/true);
    } catch (const SyntaxError&) {
      throw bad();
    }
    if (!value) {
      // The keyword none reads as 0 with no unit, so it passes wherever a plain number would.
      if (lower(text) == "none") {
        unit = {};
        return 0;
      }
      throw bad();
    }
    unit = text.substr(pos);
    return *value;
  }

  // 0 to 1 from 0 to `full`, or from a percentage.
  double fraction(std::string_view text, double full) const {
    std::string_view unit;
    const double v = number(text, unit);
    // Percentages and plain numbers are both clamped to 0..1. With full 255, "128" gives about
    // 0.502 and "150%" gives 1; any other unit is an error.
    if (unit == "%") return std::clamp(v / 100, 0.0, 1.0);
    if (!unit.empty()) throw bad();
    return std::clamp(v / full, 0.0, 1.0);
  }

  double hueDegrees(std::string_view text) const {
    std::string_view unit;
    const double v = number(text, unit);
    const std::string u = lower(unit);
    if (u.empty() || u == "deg") return v;
    if (u == "rad") return v * 180 / 3.14159265358979323846;
    if (u == "grad") return v * 0.9;
    if (u == "turn") return v * 360;
    throw bad();
  }

  enum class Form { Rgb, Hsl, Hwb };

  CssColor functional(std::string_view inner, Form form) const {
    // hwb() has only the space syntax.
    if (form == Form::Hwb && inner.find(',') != std::string_view::npos) throw bad();
    const Parts parts = split(inner);
    const double alpha = parts.alphaGiven ? fraction(parts.values[3], 1) : 1.0;
    if (form == Form::Rgb) {
      return CssColor{rgb(fraction(parts.values[0], 255), fraction(parts.values[1], 255),
                          fraction(parts.values[2], 255)),
                      alpha, false};
    }
    // Saturation and lightness are percentages; plain numbers count as such too.
    const auto percent = [&](std::string_view t) {
      std::string_view unit;
      const double v = number(t, unit);
      if (!unit.empty() && unit != "%") throw bad();
      return std::clamp(v / 100, 0.0, 1.0);
    };
    // The hue is wrapped into 0..360 even when negative, then counted in 30-degree steps: -30
    // becomes 330, so h is 11.
    const double h = std::fmod(std::fmod(hueDegrees(parts.values[0]), 360) + 360, 360) / 30;
    const double second = percent(parts.values[1]), third = percent(parts.values[2]);
    // CSS Color's hsl-to-rgb; hwb mixes the pure hue with white and black.
    const auto hsl = [&](double n, double s, double l) {
      const double k = std::fmod(n + h, 12);
      const double a = s * std::min(l, 1 - l);
      // k places the channel on a 12-step circle. For hsl(120, 100%, 50%), h is 4: red (n 0) has k
      // 4 and gives 0, green (n 8) has k 0 and gives 1, and blue (n 4) has k 8 and gives 0.
      return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    if (form == Form::Hsl) {
      return CssColor{rgb(hsl(0, second, third), hsl(8, second, third), hsl(4, second, third)),
                      alpha, false};
    }
    const double white = second, black = third;
    // When white and black together reach 100%, no hue is left and the result is a gray equal to
    // white's share; 60% and 60% give 0.5.
    if (white + black >= 1) {
      const double gray = white / (white + black);
      return CssColor{rgb(gray, gray, gray), alpha, false};
    }
    const auto mix = [&](double n) { return hsl(n, 1, 0.5) * (1 - white - black) + white; };
    return CssColor{rgb(mix(0), mix(8), mix(4)), alpha, false};
  }

  std::string_view text_;
  std::string_view property_;
};

}  // namespace

CssColor parseCssColor(std::string_view text, std::string_view property) {
  // SVG 1.1's ICC colour after the sRGB one: the sRGB one is what is drawn.
  const std::string_view t = trim(text);
  static constexpr std::string_view kIcc = "icc-color(";
  const auto icc = std::search(t.begin(), t.end(), kIcc.begin(), kIcc.end(),
                               [](char a, char b) { return asciiLower(a) == b; });
  // Only an icc-color() that comes after other text is cut off, so "#f80 icc-color(p, 0.1)" parses
  // "#f80 ". One at the start is left in place and fails as a bad colour.
  if (icc != t.end() && icc != t.begin()) {
    return ColorParser(t.substr(0, static_cast<std::size_t>(icc - t.begin())), property).parse();
  }
  return ColorParser(t, property).parse();
}

Color parseColor(std::string_view text, std::string_view property) {
  const CssColor c = parseCssColor(text, property);
  if (c.current) {
    throw SyntaxError("bad colour \"" + std::string(trim(text)) + "\" in " + std::string(property));
  }
  return c.color;
}

std::string formatColor(const Color& color) {
  double r = color.red, g = color.green, b = color.blue;
  // Gray is stored as ink, so it is inverted. Gray 0.25 becomes 0.75 on each channel, which rounds
  // to 191 and prints as "#bfbfbf".
  if (color.kind == Color::Kind::Gray) r = g = b = 1 - color.gray;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "#";
  for (double v : {r, g, b}) {
    const auto byte = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
  }
  return out;
}

PaintValue parsePaintValue(std::string_view text, std::string_view property) {
  const std::string_view t = trim(text);
  PaintValue paint;
  // Only the first 14 characters, the length of "context-stroke", are lowered for the keyword and
  // "url(" tests.
  const std::string start = lower(t.substr(0, std::min<std::size_t>(t.size(), 14)));
  if (start == "none") return paint;
  if (start == "context-fill" || start == "context-stroke") {
    paint.kind =
        start == "context-fill" ? PaintValue::Kind::ContextFill : PaintValue::Kind::ContextStroke;
    return paint;
  }
  if (start.starts_with("url(")) {
    const std::size_t close = t.find(')');
    if (close == std::string_view::npos) {
      throw SyntaxError("bad paint \"" + std::string(t) + "\" in " + std::string(property) +
                        ": missing ')'");
    }
    std::string_view reference = trim(t.substr(4, close - 4));
    // Matching single or double quotes around the reference are removed, so url("#g") and url(#g)
    // both give "#g". url is a view of the caller's text, which must outlive the PaintValue.
    if (reference.size() >= 2 && (reference.front() == '"' || reference.front() == '\'') &&
        reference.back() == reference.front()) {
      reference = reference.substr(1, reference.size() - 2);
    }
    paint.kind = PaintValue::Kind::Url;
    paint.url = reference;
    const std::string_view rest = trim(t.substr(close + 1));
    if (lower(rest) == "none") {
      paint.fallbackNone = true;
    } else if (!rest.empty()) {
      paint.fallback = parseCssColor(rest, property);
    }
    return paint;
  }
  paint.kind = PaintValue::Kind::Color;
  paint.color = parseCssColor(t, property);
  return paint;
}

}  // namespace host::svg_detail
