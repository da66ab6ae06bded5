/*
 * Decodes, encodes and repairs UTF-8, and finds character boundaries by byte offset. decodeUtf8 is
 * strict, and sanitizeUtf8 relies on it to judge each character that nextBoundary cuts out.
 */
#include "host/base/utf8.hpp"

namespace host {
namespace {

// A continuation byte has the bit pattern 10xxxxxx, that is 0x80 to 0xBF.
bool continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    char32_t c = 0;
    char32_t min = 0;
    // The lead byte fixes the length n, its payload bits and the smallest code point that length
    // may carry; e.g. 0xC3 gives n = 2, c = 3, min = 0x80.
    if (lead < 0x80)
      n = 1, c = lead;
    else if ((lead & 0xE0) == 0xC0)
      n = 2, c = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
      n = 3, c = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
      n = 4, c = lead & 0x07, min = 0x10000;
    else
      return std::nullopt;
    if (i + n > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (!continuation(byte)) return std::nullopt;
      c = (c << 6) | (byte & 0x3F);
    }
    // Rejects overlong forms (C0 80 would give c = 0, below min 0x80), values past U+10FFFF and
    // UTF-16 surrogates.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return std::nullopt;
    out.push_back(c);
    i += n;
  }
  return out;
}

std::string sanitizeUtf8(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = nextBoundary(text, i);
    const std::string_view piece = text.substr(i, end - i);
    if (decodeUtf8(piece)) {
      out.append(piece);
      i = end;
    } else {
      // Only the first byte is replaced. Decoding resumes at the next byte as a fresh piece, so
      // each stray byte becomes its own U+FFFD.
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

// The length follows the value's range; e.g. 0xE9 becomes C3 A9.
std::string encodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::size_t previousBoundary(std::string_view text, std::size_t offset) {
  if (offset == 0) return 0;
  // Steps back over continuation bytes to the lead byte of the character before, stopping at 0.
  --offset;
  while (offset > 0 && continuation(static_cast<unsigned char>(text[offset]))) --offset;
  return offset;
}

std::size_t nextBoundary(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  // Always advances at least one byte, so a loop calling it cannot stall on a stray continuation
  // byte.
  ++offset;
  while (offset < text.size() && continuation(static_cast<unsigned char>(text[offset]))) ++offset;
  return offset;
}

}  // namespace host
