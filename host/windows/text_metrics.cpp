/*
 * Estimates text widths from a table of per-character advances and wraps text into lines no wider
 * than a given width. wrapText measures each growing line with textWidth, so both agree on what
 * fits.
 */
#include "host/windows/text_metrics.hpp"

#include "host/base/utf8.hpp"

namespace host::windows {
namespace {

// Advances of the printable ASCII characters from ' ' to '~'.
constexpr std::int8_t kAdvance[95] = {
    4,  4, 5, 9, 7, 12, 8, 3,  5, 5, 7, 9, 4, 5,  4, 5,  // ' ' to '/'
    7,  7, 7, 7, 7, 7,  7, 7,  7, 7, 4, 4, 9, 9,  9, 6,  // '0' to '?'
    11, 7, 7, 7, 8, 7,  6, 8,  8, 4, 5, 7, 6, 9,  8, 8,  // '@' to 'O'
    7,  8, 7, 7, 7, 8,  7, 11, 7, 7, 7, 5, 5, 5,  9, 7,  // 'P' to '_'
    7,  6, 7, 6, 7, 6,  4, 7,  7, 3, 4, 6, 3, 10, 7, 7,  // '`' to 'o'
    7,  7, 4, 5, 4, 7,  6, 9,  6, 6, 5, 6, 5, 6,  9};    // 'p' to '~'
constexpr std::int32_t kOtherAdvance = 7;

std::int32_t advance(char32_t c, bool bold) {
  // Characters outside printable ASCII take kOtherAdvance; bold adds one pixel to every character,
  // so a bold "é" is 8.
  const std::int32_t plain = c >= 0x20 && c <= 0x7E ? kAdvance[c - 0x20] : kOtherAdvance;
  return plain + (bold ? 1 : 0);
}

std::vector<char32_t> characters(std::string_view utf8) {
  auto decoded = decodeUtf8(utf8);
  if (decoded) return *decoded;
  // Invalid bytes count as one character each.
  return std::vector<char32_t>(utf8.size(), U'\uFFFD');
}

}  // namespace

std::int32_t textWidth(std::string_view utf8, bool bold) {
  std::int32_t width = 0;
  for (char32_t c : characters(utf8)) width += advance(c, bold);
  return width;
}

std::vector<std::string> wrapText(std::string_view utf8, std::int32_t width, bool bold) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = utf8.find('\n', start);
    const std::string_view paragraph =
        utf8.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
    std::string line;
    std::size_t at = 0;
    // Splits each paragraph at single blanks and breaks before a word that would make the line too
    // wide; a line's first word always stays, however wide. Repeated or trailing blanks give empty
    // words, so those blanks stay in the line; an empty paragraph, such as the one after a final
    // line feed, gives one empty line.
    while (at <= paragraph.size()) {
      std::size_t blank = paragraph.find(' ', at);
      if (blank == std::string_view::npos) blank = paragraph.size();
      const std::string_view word = paragraph.substr(at, blank - at);
      const std::string candidate =
          line.empty() ? std::string(word) : line + " " + std::string(word);
      if (!line.empty() && textWidth(candidate, bold) > width) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = candidate;
      }
      at = blank + 1;
    }
    lines.push_back(line);
    if (feed == std::string_view::npos) return lines;
    start = feed + 1;
  }
}

}  // namespace host::windows
