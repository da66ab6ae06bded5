#pragma once

#include <cstdint>
#include <string>

namespace hdi::core {

class Duration;

// A calendar day (UTC), from 1 January of year 1 to 31 December 9999.
class Date {
 public:
  // 1 January 1970.
  Date() = default;
  // Year, month and day in that order, separated by any run of "-", "/", ".", "," or spaces; the
  // month as a number or an English month name (full or its first three letters, any letter
  // case); parts after the third are ignored. Text that gives no valid date gives 1 January 1970.
  explicit Date(const std::string& text);

  // The UTC calendar day of the host's clock.
  static Date today();

  int year() const;
  unsigned month() const;
  unsigned day() const;

  // "Y" gives the four-digit year, "m" the two-digit month and "d" the two-digit day of the
  // month; every other character is copied.
  std::string format(const std::string& pattern) const;

  // True when this is the same day as other or a later one.
  bool isOnOrAfter(const Date& other) const;

  // Moves the date by the duration's whole days; stays within the supported years.
  void addDuration(const Duration& duration);

 private:
  static Date fromDays(std::int64_t daysSinceEpoch);

  std::int64_t daysSinceEpoch_ = 0;
};

}  // namespace hdi::core
