/*
 * Date holds a single day count since the Unix epoch, clamped to the years 1 through 9999; the
 * year, month, day and formatted text are derived from it through std::chrono on each call. Today
 * comes from the host's clock, or from the system time when the host gives none, and durations are
 * added as whole days, rounding down.
 */
#include "hdi/core/date.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "date_text.hpp"
#include "hdi/core/duration.hpp"
#include "host_environment.hpp"

namespace hdi::core {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t daysOf(year_month_day date) {
  return sys_days{date}.time_since_epoch().count();
}

constexpr std::int64_t kFirstDay =
    daysOf(std::chrono::year{1} / std::chrono::January / std::chrono::day{1});
constexpr std::int64_t kLastDay =
    daysOf(std::chrono::year{9999} / std::chrono::December / std::chrono::day{31});

std::int64_t clampedDays(std::int64_t days) {
  return std::clamp(days, kFirstDay, kLastDay);
}

// Whole days before the given second; days start at midnight UTC.
std::int64_t dayOfSecond(std::int64_t unixSeconds) {
  // Integer division truncates toward zero, so negative seconds need one day less: -1 s gives day
  // -1, not 0.
  std::int64_t days = unixSeconds / Duration::kSecondsPerDay;
  if (unixSeconds % Duration::kSecondsPerDay < 0) {
    --days;
  }
  return days;
}

year_month_day calendarDate(std::int64_t days) {
  return year_month_day{sys_days{std::chrono::days{days}}};
}

void appendPadded(std::string& out, unsigned value, std::size_t width) {
  const std::string digits = std::to_string(value);
  // Pads with zeros up to width but never truncates: 12345 with width 4 stays five digits.
  if (digits.size() < width) {
    out.append(width - digits.size(), '0');
  }
  out += digits;
}

}  // namespace

Date::Date(const std::string& text) {
  // No clamping is needed here, as readDateText only accepts years 1 to 9999.
  if (const auto date = internal::readDateText(text)) {
    daysSinceEpoch_ = daysOf(*date);
  }
}

Date Date::fromDays(std::int64_t daysSinceEpoch) {
  Date date;
  date.daysSinceEpoch_ = clampedDays(daysSinceEpoch);
  return date;
}

Date Date::today() {
  std::int64_t now = 0;
  // The system clock is used only when the host gives no time.
  if (!internal::hostTimeNow(now)) {
    now = static_cast<std::int64_t>(std::time(nullptr));
  }
  return fromDays(dayOfSecond(now));
}

int Date::year() const {
  return static_cast<int>(calendarDate(daysSinceEpoch_).year());
}

unsigned Date::month() const {
  return static_cast<unsigned>(calendarDate(daysSinceEpoch_).month());
}

unsigned Date::day() const {
  return static_cast<unsigned>(calendarDate(daysSinceEpoch_).day());
}

std::string Date::format(const std::string& pattern) const {
  const auto date = calendarDate(daysSinceEpoch_);
  std::string out;
  for (const char letter : pattern) {
    switch (letter) {
      // Only Y, m and d are replaced, and every other byte is copied as is; year 33, month 5, day
      // 7 with "Y-m-d" gives "0033-05-07".
      case 'Y':
        appendPadded(out, static_cast<unsigned>(static_cast<int>(date.year())), 4);
        break;
      case 'm':
        appendPadded(out, static_cast<unsigned>(date.month()), 2);
        break;
      case 'd':
        appendPadded(out, static_cast<unsigned>(date.day()), 2);
        break;
      default:
        out += letter;
    }
  }
  return out;
}

bool Date::isOnOrAfter(const Date& other) const {
  return daysSinceEpoch_ >= other.daysSinceEpoch_;
}

// Partial days round down: +90000 s adds one day, while -90000 s takes away two.
void Date::addDuration(const Duration& duration) {
  // Both terms are far inside the 64-bit range: days are clamped, a duration's seconds bounded.
  *this = fromDays(daysSinceEpoch_ + dayOfSecond(duration.seconds()));
}

}  // namespace hdi::core
