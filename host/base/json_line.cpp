/*
 * Builds single-line JSON text for the transcript. jsonString escapes quotes, backslashes and
 * control characters, and replaces invalid UTF-8. appendFields writes each field's value by its
 * type: string, integer, double, raw JSON or bool. jsonLine writes an event key first and the
 * fields after it.
 */
#include "host/base/json_line.hpp"

#include <cmath>
#include <cstdio>

namespace host {
namespace {

// Length of the valid UTF-8 sequence at text[i], 0 when invalid.
std::size_t utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t n = 0;
  std::uint32_t min = 0;
  std::uint32_t c = 0;
  // An ASCII byte is always one valid character.
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0)
    n = 2, min = 0x80, c = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    n = 3, min = 0x800, c = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    n = 4, min = 0x10000, c = lead & 0x07;
  else
    return 0;
  // A sequence cut off by the end of the text counts as invalid.
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms, values above U+10FFFF and surrogates. For example, C0 80 decodes to 0,
  // which is below 0x80, so it gives 0.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
  return n;
}

std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  char buffer[32];
  // 17 significant digits let a double be read back exactly. NaN and infinities were turned into
  // null above because JSON has no form for them.
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
          out += buffer;
        } else if (const std::size_t n = utf8Length(text, i); n == 0) {
          // Only this one byte is replaced. ++i then moves one byte on, so each bad byte gets its
          // own U+FFFD.
          out += "\xEF\xBF\xBD";
        } else {
          out.append(text.substr(i, n));
          i += n;
          continue;
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

namespace {

void appendFields(std::string& out, const std::vector<JsonField>& fields, bool first) {
  for (const auto& f : fields) {
    if (!first) out += ',';
    first = false;
    out += jsonString(f.key) + ':';
    // bool is the only case left after the four checks, so std::get cannot throw here.
    if (const auto* s = std::get_if<std::string>(&f.value))
      out += jsonString(*s);
    else if (const auto* i = std::get_if<std::int64_t>(&f.value))
      out += std::to_string(*i);
    else if (const auto* d = std::get_if<double>(&f.value))
      out += number(*d);
    else if (const auto* raw = std::get_if<JsonRaw>(&f.value))
      out += raw->json;
    else
      out += std::get<bool>(f.value) ? "true" : "false";
  }
}

}  // namespace

std::string jsonObject(const std::vector<JsonField>& fields) {
  std::string out = "{";
  appendFields(out, fields, /*first=*/true);
  out += '}';
  return out;
}

std::string jsonLine(std::string_view event, const std::vector<JsonField>& fields) {
  std::string out = "{\"event\":" + jsonString(event);
  // first is false because the event key is already written, so each field needs a leading comma.
  appendFields(out, fields, /*first=*/false);
  out += '}';
  return out;
}

}  // namespace host
