/*
 * Renders an HdiErr as its decimal value, followed by its four bytes as characters when all of
 * them are printable ASCII.
 */
#include "host/app/error_code.hpp"

#include <cstdint>

namespace host {

std::string errorCodeChars(HdiErr code) {
  const auto value = static_cast<std::uint32_t>(code);
  std::string chars;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto c = static_cast<unsigned char>(value >> shift);
    // Any unprintable byte gives an empty result, so code 1 (top byte 0) shows only as "1".
    if (c < 0x20 || c > 0x7e) return {};
    chars += static_cast<char>(c);
  }
  return chars;
}

std::string errorCodeText(HdiErr code) {
  const std::string chars = errorCodeChars(code);
  // For example, 0x41424344 gives "1094861636 ('ABCD')".
  return std::to_string(code) + (chars.empty() ? "" : " ('" + chars + "')");
}

}  // namespace host
