// Scanning the small grammars inside SVG attribute values.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host::svg_detail {

// What is wrong with an attribute value; the reader adds the file and element.
class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value that CSS defines but the host does not work out: not bad input.
class UnsupportedValue : public SyntaxError {
 public:
  using SyntaxError::SyntaxError;
};

bool isSpace(char c);
// CSS keywords and units are ASCII and case-insensitive; no locale involved.
constexpr char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string_view trim(std::string_view text);
void skipSpaces(std::string_view text, std::size_t& pos);
// Whitespace with at most one comma in it.
void skipSeparator(std::string_view text, std::size_t& pos);

// The number in the SVG grammar that starts at pos, which moves past it; none,
// with pos unchanged, when no number starts there. A malformed one throws,
// naming `where` ("in d"). When a unit may follow, an "e" not followed by an
// exponent's digits ends the number ("1em").
std::optional<double> scanNumber(std::string_view text, std::size_t& pos, std::string_view where,
                                 bool unitMayFollow = false);
// The whole text as one number, with "px" allowed after it when pxAllowed.
double parseNumber(std::string_view text, std::string_view where, bool pxAllowed = false);

// Shortest text that reads back as the same double. Throws for inf and NaN.
std::string formatNumber(double value);
// The same, appended to out.
void appendNumber(std::string& out, double value);

}  // namespace host::svg_detail
