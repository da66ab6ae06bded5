/*
 * Encodes one code point as one to four UTF-8 bytes by its range, replacing surrogates and values
 * past U+10FFFF with U+FFFD first.
 */
#include "utf8.hpp"

namespace hdi::core::internal {
namespace {

constexpr std::uint32_t kReplacement = 0xfffd;

// Keeps only the low eight bits; every caller has already shifted or masked into range.
char byte(std::uint32_t value) {
  return static_cast<char>(static_cast<unsigned char>(value));
}

}  // namespace

std::string utf8Of(std::uint32_t codepoint) {
  if (codepoint > 0x10ffff || (codepoint >= 0xd800 && codepoint <= 0xdfff)) {
    codepoint = kReplacement;
  }
  std::string bytes;
  if (codepoint < 0x80) {
    bytes += byte(codepoint);
  } else if (codepoint < 0x800) {
    // Example: U+00E9 gives 0xc0 | 0x03 = 0xc3, then 0x80 | 0x29 = 0xa9.
    bytes += byte(0xc0 | codepoint >> 6);
    bytes += byte(0x80 | (codepoint & 0x3f));
  } else if (codepoint < 0x10000) {
    bytes += byte(0xe0 | codepoint >> 12);
    bytes += byte(0x80 | (codepoint >> 6 & 0x3f));
    bytes += byte(0x80 | (codepoint & 0x3f));
  } else {
    bytes += byte(0xf0 | codepoint >> 18);
    bytes += byte(0x80 | (codepoint >> 12 & 0x3f));
    bytes += byte(0x80 | (codepoint >> 6 & 0x3f));
    bytes += byte(0x80 | (codepoint & 0x3f));
  }
  return bytes;
}

}  // namespace hdi::core::internal
