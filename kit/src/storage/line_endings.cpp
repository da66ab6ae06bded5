/*
 * Converts between on-disk bytes and the store's text, whose lines end in CR LF. Reading drops
 * every CR, so the CR CR LF that writing makes from CR LF reads back as one line end: "a\r\n" is
 * written as "a\r\r\n" and read back as "a\r\n".
 */
#include "line_endings.hpp"

namespace hdi::core::internal {

std::string textFromFileBytes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 32 + 2);
  bool lineOpen = false;
  for (const char byte : bytes) {
    if (byte == '\r') {
      continue;
    }
    if (byte == '\n') {
      text += "\r\n";
      lineOpen = false;
    } else {
      text += byte;
      lineOpen = true;
    }
  }
  if (lineOpen) {
    text += "\r\n";
  }
  return text;
}

std::string fileBytesFromText(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (const char byte : text) {
    if (byte == '\n') {
      bytes += '\r';
    }
    bytes += byte;
  }
  return bytes;
}

}  // namespace hdi::core::internal
