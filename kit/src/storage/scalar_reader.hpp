#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hdi::core::internal {

struct StringToken {
  std::string value;
  // The closing quote's index, or the text's size when the string is never closed.
  std::size_t end = 0;
};

// The string opened by the quote at openQuote: it runs to the first later quote that does not
// directly follow a backslash; backslash quote is the one escape.
StringToken readString(std::string_view text, std::size_t openQuote);

bool startsNumber(char byte);

struct NumberToken {
  std::variant<std::int64_t, double> value;
  // One past the number's last byte.
  std::size_t end = 0;
};

// The number from start: its first byte and every following digit and ".". With a "." it is the
// double nearest to its longest leading decimal number (largest finite double when too large);
// without, a saturating 64-bit integer.
NumberToken readNumber(std::string_view text, std::size_t start);

struct LiteralToken {
  // Null for null.
  std::optional<bool> flag;
  std::size_t end = 0;
};

// true, false or null, in any letter case, starting at start.
std::optional<LiteralToken> readLiteral(std::string_view text, std::size_t start);

bool startsLiteral(char byte);

}  // namespace hdi::core::internal
