/*
 * Reads the scalar tokens of the preferences text: quoted strings, numbers and the literals true,
 * false and null. Each reader starts at an index the caller has checked with the matching starts
 * function. It returns the value together with the index where the token ends, and the parser
 * continues from there. Numbers without a point become saturating 64-bit integers, and numbers
 * with one become doubles.
 */
#include "scalar_reader.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace hdi::core::internal {

namespace {

bool isDigit(char byte) {
  return byte >= '0' && byte <= '9';
}

char lowerCase(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte;
}

std::int64_t integerValue(std::string_view token) {
  // Only the first byte can be '-', because readNumber extends a token with digits and points
  // only. A lone "-" gives 0.
  const bool negative = !token.empty() && token.front() == '-';
  if (negative) {
    token.remove_prefix(1);
  }
  // The magnitude may reach 2^63 on the negative side.
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 63 : std::uint64_t{std::numeric_limits<std::int64_t>::max()};
  std::uint64_t magnitude = 0;
  for (const char byte : token) {
    const auto digit = static_cast<std::uint64_t>(byte - '0');
    // This stops before magnitude * 10 + digit could pass limit. For a positive 922337203685477580
    // followed by 8, (limit - 8) / 10 is 922337203685477579, so the value saturates to the
    // maximum. Followed by 7, it gives exactly the maximum.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) {
    return static_cast<std::int64_t>(magnitude);
  }
  return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                            : -static_cast<std::int64_t>(magnitude);
}

double doubleValue(std::string_view token) {
  // 1.2.3 is read as 1.2.
  const auto firstPoint = token.find('.');
  const auto secondPoint = token.find('.', firstPoint + 1);
  // A token with no second point is kept whole, because substr with npos takes the rest.
  token = token.substr(0, secondPoint);
  double value = 0.0;
  const auto result =
      std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::invalid_argument) {
    return 0.0;  // "." or "-." hold no digit
  }
  // A value that cannot be represented is taken as too large when a non-zero digit comes before
  // the point, giving plus or minus the largest double. Otherwise it is taken as too small and
  // gives a zero of its sign.
  if (result.ec == std::errc::result_out_of_range) {
    const bool negative = token.front() == '-';
    const auto integerPart = token.substr(negative ? 1 : 0, firstPoint - (negative ? 1 : 0));
    const bool large = integerPart.find_first_not_of('0') != std::string_view::npos;
    const double magnitude = large ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -magnitude : magnitude;
  }
  return value;
}

}  // namespace

StringToken readString(std::string_view text, std::size_t openQuote) {
  StringToken token;
  std::size_t index = openQuote + 1;
  while (index < text.size()) {
    const char byte = text[index];
    // Backslash quote stands for a quote and does not close; any other backslash stays.
    if (byte == '\\' && index + 1 < text.size() && text[index + 1] == '"') {
      token.value += '"';
      index += 2;
      continue;
    }
    // A plain quote closes the string. A backslash before any other byte is kept as it is,
    // together with that byte.
    if (byte == '"') {
      break;
    }
    token.value += byte;
    ++index;
  }
  token.end = index;
  return token;
}

bool startsNumber(char byte) {
  return byte == '-' || byte == '.' || isDigit(byte);
}

NumberToken readNumber(std::string_view text, std::size_t start) {
  std::size_t end = start + 1;
  // A token may start with '.', and it then counts as having a point.
  bool hasPoint = text[start] == '.';
  while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) {
    hasPoint = hasPoint || text[end] == '.';
    ++end;
  }
  const auto token = text.substr(start, end - start);
  NumberToken number;
  number.end = end;
  if (hasPoint) {
    number.value = doubleValue(token);
  } else {
    number.value = integerValue(token);
  }
  return number;
}

bool startsLiteral(char byte) {
  const char lower = lowerCase(byte);
  return lower == 't' || lower == 'f' || lower == 'n';
}

std::optional<LiteralToken> readLiteral(std::string_view text, std::size_t start) {
  struct Spelling {
    std::string_view word;
    std::optional<bool> flag;
  };
  static constexpr Spelling spellings[] = {
      {"true", true}, {"false", false}, {"null", std::nullopt}};
  for (const auto& spelling : spellings) {
    // The remaining length is checked first, so the comparison never reads past the text.
    if (text.size() - start < spelling.word.size()) {
      continue;
    }
    bool matches = true;
    for (std::size_t i = 0; i < spelling.word.size() && matches; ++i) {
      // Only the text's bytes are lowercased, because the spellings are already lower case: "TRUE"
      // and "tRuE" match.
      matches = lowerCase(text[start + i]) == spelling.word[i];
    }
    if (matches) {
      // Nothing after the word is checked, so "nullx" yields null with end at the x.
      return LiteralToken{spelling.flag, start + spelling.word.size()};
    }
  }
  return std::nullopt;
}

}  // namespace hdi::core::internal
