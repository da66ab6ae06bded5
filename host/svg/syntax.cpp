/*
 * Scans and writes numbers in SVG's number grammar, along with the whitespace and comma separators
 * around them. scanNumber finds where a number ends by hand and then hands exactly that span to
 * std::from_chars; parseNumber applies it to a whole value. appendNumber and formatNumber write
 * the shortest text that reads back as the same double.
 */
#include "host/svg/syntax.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace host::svg_detail {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos;
}

[[noreturn]] void badNumber(std::string_view token, std::string_view where) {
  throw SyntaxError("bad number \"" + std::string(token) + "\" " + std::string(where));
}

}  // namespace

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

void skipSpaces(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && isSpace(text[pos])) ++pos;
}

void skipSeparator(std::string_view text, std::size_t& pos) {
  skipSpaces(text, pos);
  if (pos < text.size() && text[pos] == ',') {
    ++pos;
    skipSpaces(text, pos);
  }
}

std::optional<double> scanNumber(std::string_view text, std::size_t& pos, std::string_view where,
                                 bool unitMayFollow) {
  const std::size_t start = pos;
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intEnd = skipDigits(text, i);
  bool digits = intEnd > i;
  i = intEnd;
  // A second dot ends the number, so "1.2.3" scans as 1.2 and leaves ".3" for the next call.
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracEnd = skipDigits(text, i + 1);
    digits = digits || fracEnd > i + 1;
    i = fracEnd;
  }
  if (!digits) {
    // Nothing consumed means no number starts here; a lone sign or dot was consumed and throws
    // instead.
    if (i == start) return std::nullopt;
    badNumber(text.substr(start, i - start), where);
  }
  // An "e" with no exponent digits is left unread when a unit may follow, so "1em" gives 1 with
  // pos on the 'e'; otherwise it throws.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const std::size_t expEnd = skipDigits(text, e);
    if (expEnd == e && !unitMayFollow) badNumber(text.substr(start, e - start), where);
    if (expEnd > e) i = expEnd;
  }
  // from_chars takes no leading plus.
  const std::size_t from = text[start] == '+' ? start + 1 : start;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data() + from, text.data() + i, value);
  // A value outside the range of double is reported as a bad number too.
  if (ec != std::errc() || end != text.data() + i) badNumber(text.substr(start, i - start), where);
  pos = i;
  return value;
}

double parseNumber(std::string_view text, std::string_view where, bool pxAllowed) {
  const std::string_view t = trim(text);
  std::size_t pos = 0;
  const auto value = scanNumber(t, pos, where);
  std::string_view rest = t.substr(pos);
  // Only lowercase "px" with nothing after it is accepted.
  if (pxAllowed && rest == "px") rest = {};
  if (!value || !rest.empty()) badNumber(t, where);
  return *value;
}

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) throw SyntaxError("a coordinate or length is not a finite number");
  // Adding 0.0 turns -0 into +0 and leaves every other value unchanged.
  value += 0.0;  // no "-0"
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;  // 32 characters hold any double
  out.append(buffer, end);
}

std::string formatNumber(double value) {
  std::string out;
  appendNumber(out, value);
  return out;
}

}  // namespace host::svg_detail
