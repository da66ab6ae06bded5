/*
 * Checks Date's reading of text, its format output, day arithmetic, comparison and today(). Any
 * text Date does not take reads as 1970-01-01, the same value a default Date has. Accepted years
 * run from 0001 to 9999 under the Gregorian leap rules. Moves by Duration clamp at both ends of
 * that range. today() takes the UTC day of the clock that the fake host environment reports, or of
 * the system clock when none is set. The host clock is shared process state that these tests set
 * before each use.
 */
#include "hdi/core/date.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "fake_host_environment.hpp"
#include "hdi/core/duration.hpp"

namespace kit_storage_test {
namespace {

using hdi::core::Date;
using hdi::core::Duration;

struct Reading {
  std::string text;
  std::string date;
};

class DateText : public testing::TestWithParam<Reading> {};

// Each reading goes through format("Y-m-d"), so a rejected text shows up as 1970-01-01.
TEST_P(DateText, Reads) {
  EXPECT_EQ(Date(GetParam().text).format("Y-m-d"), GetParam().date);
}

// Dash, slash, dot, comma and space are all accepted, also mixed and repeated. Leading spaces and
// leading zeros are allowed, and anything after a separator following the day is ignored.
INSTANTIATE_TEST_SUITE_P(
    Separators, DateText,
    testing::Values(Reading{"2018-01-04", "2018-01-04"}, Reading{"2018/1/4", "2018-01-04"},
                    Reading{"2018.01.04", "2018-01-04"}, Reading{"2018,1,4", "2018-01-04"},
                    Reading{"2018 1 4", "2018-01-04"}, Reading{"2018-01/04", "2018-01-04"},
                    Reading{"2018, 1 - 4", "2018-01-04"}, Reading{" 2018-01-04", "2018-01-04"},
                    Reading{"0002018-001-004", "2018-01-04"},
                    Reading{"2018-01-04 23:59:59", "2018-01-04"},
                    Reading{"2018-01-04-garbage", "2018-01-04"}));

// Month names are taken in full or as three letters, in any letter case.
INSTANTIATE_TEST_SUITE_P(
    MonthNames, DateText,
    testing::Values(Reading{"2018 January 4", "2018-01-04"},
                    Reading{"2018-february-28", "2018-02-28"},
                    Reading{"2018 MARCH 1", "2018-03-01"}, Reading{"2018 Apr 30", "2018-04-30"},
                    Reading{"2018 may 31", "2018-05-31"}, Reading{"2018/jUn/1", "2018-06-01"},
                    Reading{"2018 July 4", "2018-07-04"}, Reading{"2018 aug 8", "2018-08-08"},
                    Reading{"2018 September 9", "2018-09-09"}, Reading{"2018 Oct 10", "2018-10-10"},
                    Reading{"2018 November 11", "2018-11-11"},
                    Reading{"2018 dec 12", "2018-12-12"}));

// Rejected texts include a day past the month's end, 29 February in a common year (1900 as well),
// year 0 or above 9999, tab separators, a day glued to letters, day-first order, and a year too
// long to hold.
INSTANTIATE_TEST_SUITE_P(
    Invalid, DateText,
    testing::Values(Reading{"", "1970-01-01"}, Reading{"   ", "1970-01-01"},
                    Reading{"not a date", "1970-01-01"}, Reading{"2018-01", "1970-01-01"},
                    Reading{"2018-02-31", "1970-01-01"}, Reading{"2018-02-29", "1970-01-01"},
                    Reading{"1900-02-29", "1970-01-01"}, Reading{"2018-13-01", "1970-01-01"},
                    Reading{"2018-00-10", "1970-01-01"}, Reading{"2018-01-00", "1970-01-01"},
                    Reading{"2018-04-31", "1970-01-01"}, Reading{"0-01-01", "1970-01-01"},
                    Reading{"10000-01-01", "1970-01-01"}, Reading{"2018-Janu-04", "1970-01-01"},
                    Reading{"2018-01-4th", "1970-01-01"}, Reading{"2018-+1-04", "1970-01-01"},
                    Reading{"04-01-2018", "1970-01-01"}, Reading{"January 4, 2018", "1970-01-01"},
                    Reading{"2018\t01\t04", "1970-01-01"},
                    Reading{"99999999999999999999-01-01", "1970-01-01"}));

// The century rule holds: 2000 is a leap year and 2100 is not. Both ends of the range, 0001-01-01
// and 9999-12-31, are accepted.
INSTANTIATE_TEST_SUITE_P(LeapDays, DateText,
                         testing::Values(Reading{"2016-02-29", "2016-02-29"},
                                         Reading{"2000-02-29", "2000-02-29"},
                                         Reading{"2100-02-29", "1970-01-01"},
                                         Reading{"0001-01-01", "0001-01-01"},
                                         Reading{"9999-12-31", "9999-12-31"}));

// Only Y, m and d are replaced; y, D and M are copied as they stand. The year is padded to four
// digits, so 5-6-7 becomes 0005-06-07.
TEST(DateFormat, CopiesEveryCharacterButTheThreeLetters) {
  const Date date("2018-01-04");
  EXPECT_EQ(date.format("d.m.Y"), "04.01.2018");
  EXPECT_EQ(date.format("Y/m/d (y, D, M)"), "2018/01/04 (y, D, M)");
  EXPECT_EQ(date.format(""), "");
  EXPECT_EQ(Date("5-6-7").format("Y-m-d"), "0005-06-07");
  EXPECT_EQ(Date().format("Y-m-d"), "1970-01-01");
}

struct Move {
  std::string from;
  std::int64_t days;
  std::string to;
};

class AddDuration : public testing::TestWithParam<Move> {};

TEST_P(AddDuration, MovesByWholeDays) {
  Date date(GetParam().from);
  date.addDuration(Duration(GetParam().days));
  EXPECT_EQ(date.format("Y-m-d"), GetParam().to);
}

// Moves cross year ends and leap days, and go back past 1970. The last three rows show clamping:
// 9999-12-30 plus 5 days stops at 9999-12-31, 0001-01-02 minus 5 stops at 0001-01-01, and the
// largest int64 does not overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, AddDuration,
    testing::Values(Move{"2017-12-28", 7, "2018-01-04"}, Move{"2017-12-31", 1, "2018-01-01"},
                    Move{"2016-02-28", 1, "2016-02-29"}, Move{"2015-02-28", 1, "2015-03-01"},
                    Move{"2000-02-28", 1, "2000-02-29"}, Move{"2100-02-28", 1, "2100-03-01"},
                    Move{"2016-01-01", 366, "2017-01-01"}, Move{"2017-01-01", 365, "2018-01-01"},
                    Move{"2018-01-04", 0, "2018-01-04"}, Move{"2018-01-04", 90, "2018-04-04"},
                    Move{"2018-01-01", -1, "2017-12-31"}, Move{"1970-01-01", -1, "1969-12-31"},
                    Move{"9999-12-30", 5, "9999-12-31"}, Move{"0001-01-02", -5, "0001-01-01"},
                    Move{"2018-01-04", std::numeric_limits<std::int64_t>::max(), "9999-12-31"}));

// Only the calendar day counts. One day later is not on or after, and one day earlier is.
TEST(DateCompare, IsOnOrAfterComparesCalendarDays) {
  const Date today("2018-01-04");
  EXPECT_TRUE(today.isOnOrAfter(Date("2018-01-03")));
  EXPECT_TRUE(today.isOnOrAfter(Date("2018-01-04")));
  EXPECT_FALSE(today.isOnOrAfter(Date("2018-01-05")));
  EXPECT_TRUE(today.isOnOrAfter(Date("2017-12-31")));
  EXPECT_FALSE(today.isOnOrAfter(Date("2019-01-01")));
  EXPECT_TRUE(today.isOnOrAfter(Date("garbage")));  // stands for 1 January 1970
}

// noonUtc plus 43199 seconds is 23:59:59 and still the 28th; one more second is midnight of the
// 29th. A clock of -1 is one second before the epoch and falls on the previous day.
TEST(DateToday, IsTheUtcDayOfTheHostClock) {
  setHostClock(noonUtc(2017, 12, 28) + 43199);  // 23:59:59 UTC
  EXPECT_EQ(Date::today().format("Y-m-d"), "2017-12-28");
  setHostClock(noonUtc(2017, 12, 28) + 43200);
  EXPECT_EQ(Date::today().format("Y-m-d"), "2017-12-29");
  setHostClock(-1);
  EXPECT_EQ(Date::today().format("Y-m-d"), "1969-12-31");
  setHostClock(0);
  EXPECT_EQ(Date::today().format("Y-m-d"), "1970-01-01");
}

TEST(DateToday, FallsBackToTheSystemClock) {
  // With no host clock, hostTimeNow reports false and today() falls back to the system clock.
  setHostClock(std::nullopt);
  const auto dayOf = [](std::time_t now) {
    char text[16];
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return std::string(text);
  };
  // Readings taken before and after the call bracket it, so a UTC midnight passing during the test
  // still matches one of them.
  const std::string before = dayOf(std::time(nullptr));
  const std::string today = Date::today().format("Y-m-d");
  const std::string after = dayOf(std::time(nullptr));
  EXPECT_TRUE(today == before || today == after) << today;
}

}  // namespace
}  // namespace kit_storage_test
