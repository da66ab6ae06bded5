/*
 * Reads a date from the first three runs of non-separator bytes, taken as year, month and day in
 * that order; any number of hyphens, slashes, dots, commas and spaces separate them. The month may
 * be digits or an English month name, written in full or as three letters, in any letter case.
 * Anything after the third part is ignored.
 */
#include "date_text.hpp"

#include <array>
#include <cstdint>

namespace hdi::core::internal {

namespace {

constexpr std::string_view kSeparators = "-/., ";

char lowerCase(char byte) {
  // ASCII letters only; 'A' + 32 is 'a'.
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte;
}

bool equalIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lowerCase(text[i]) != lowerWord[i]) {
      return false;
    }
  }
  return true;
}

// A part of digits only; anything else, or a value past any date's part, gives nothing.
std::optional<unsigned> numberPart(std::string_view part) {
  if (part.empty()) {
    return std::nullopt;
  }
  unsigned value = 0;
  for (const char byte : part) {
    if (byte < '0' || byte > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<unsigned>(byte - '0');
    // Stopping at 99999 keeps value from overflowing on long digit runs; the real range checks
    // come later.
    if (value > 99999) {
      return std::nullopt;
    }
  }
  return value;
}

std::optional<unsigned> monthPart(std::string_view part) {
  if (const auto number = numberPart(part)) {
    return number;
  }
  static constexpr std::array<std::string_view, 12> names = {
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // "May" matches both forms, while "sept" matches neither.
    if (equalIgnoringCase(part, names[i]) || equalIgnoringCase(part, names[i].substr(0, 3))) {
      return static_cast<unsigned>(i + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::chrono::year_month_day> readDateText(std::string_view text) {
  std::array<std::string_view, 3> parts;
  std::size_t found = 0;
  std::size_t at = 0;
  while (found < parts.size()) {
    at = text.find_first_not_of(kSeparators, at);
    if (at == std::string_view::npos) {
      return std::nullopt;
    }
    const auto end = text.find_first_of(kSeparators, at);
    // With no separator after the part, it runs to the end of text and at becomes npos, so the
    // next search finds nothing and a missing part returns nothing.
    parts[found++] = text.substr(at, end == std::string_view::npos ? end : end - at);
    at = end;
  }
  const auto year = numberPart(parts[0]);
  const auto month = monthPart(parts[1]);
  const auto day = numberPart(parts[2]);
  if (!year || !month || !day || *year < 1 || *year > 9999) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*year)},
                                         std::chrono::month{*month}, std::chrono::day{*day}};
  // ok() rejects a day past the month's end, such as day 31 of month 4.
  if (!date.ok()) {
    return std::nullopt;
  }
  return date;
}

}  // namespace hdi::core::internal
