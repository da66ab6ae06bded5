#include "host/svg/color_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <utility>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 19> kNamed{{
    {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},     {"green", 0x008000},
    {"blue", 0x0000ff},   {"gray", 0x808080},   {"grey", 0x808080},    {"silver", 0xc0c0c0},
    {"maroon", 0x800000}, {"purple", 0x800080}, {"fuchsia", 0xff00ff}, {"lime", 0x00ff00},
    {"olive", 0x808000},  {"yellow", 0xffff00}, {"navy", 0x000080},    {"teal", 0x008080},
    {"aqua", 0x00ffff},   {"orange", 0xffa500}, {"magenta", 0xff00ff},
}};

Color rgb(double r, double g, double b) {
  Color c;
  c.kind = Color::Kind::Rgb;
  c.red = r;
  c.green = g;
  c.blue = b;
  return c;
}

Color fromHex(std::uint32_t v) {
  return rgb(((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One channel of rgb(): 0 to 255, or a percentage; CSS clamps what lies outside.
double channel(std::string_view text, std::string_view where) {
  const std::string_view t = trim(text);
  const bool percent = !t.empty() && t.back() == '%';
  const double v = parseNumber(percent ? t.substr(0, t.size() - 1) : t, where);
  return std::clamp(percent ? v / 100 : v / 255, 0.0, 1.0);
}

}  // namespace

Color parseColor(std::string_view text, std::string_view property) {
  const std::string_view t = trim(text);
  const std::string where = "in " + std::string(property);
  const auto bad = [&] { return SyntaxError("bad colour \"" + std::string(t) + "\" " + where); };
  if (!t.empty() && t.front() == '#') {
    std::uint32_t v = 0;
    for (char c : t.substr(1)) {
      const int d = hexDigit(c);
      if (d < 0) throw bad();
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    if (t.size() == 7) return fromHex(v);
    if (t.size() == 4) {
      // #abc is #aabbcc.
      const std::uint32_t r = (v >> 8) & 0xf, g = (v >> 4) & 0xf, b = v & 0xf;
      return fromHex((r * 17) << 16 | (g * 17) << 8 | b * 17);
    }
    throw bad();
  }
  const std::string name = lower(t);
  if (name.starts_with("rgb(") && name.back() == ')') {
    const std::string_view inner = std::string_view(t).substr(4, t.size() - 5);
    std::array<double, 3> c{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::size_t comma = inner.find(',', start);
      if ((i < 2) != (comma != std::string_view::npos)) throw bad();
      const auto part = inner.substr(start, comma == inner.npos ? inner.npos : comma - start);
      try {
        c[i] = channel(part, where);
      } catch (const SyntaxError&) {
        throw bad();
      }
      start = comma + 1;
    }
    return rgb(c[0], c[1], c[2]);
  }
  for (const auto& [known, value] : kNamed) {
    if (name == known) return fromHex(value);
  }
  throw bad();
}

std::string formatColor(const Color& color) {
  double r = color.red, g = color.green, b = color.blue;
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

}  // namespace host::svg_detail
