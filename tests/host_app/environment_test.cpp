// The clock and the application-data folder the host tells plug-ins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "host/app/environment.hpp"
#include "host/suites/suites.hpp"
#include "test_support.hpp"

namespace {

// setToday fixes the day while timeNow keeps a running time of day, so whole seconds divided by
// 86400 give that day's number.
TEST(Environment, ASetDateKeepsTheTimeOfDayRunning) {
  host::Environment env;
  env.setToday("2017-12-28");
  const std::int64_t now = env.timeNow();
  EXPECT_EQ(now / 86400, host::parseDayNumber("2017-12-28"));
  // Day numbers count from 1970-01-01. Going from 2000-02-28 to 2000-03-01 spans two days because
  // 2000 has a February 29.
  EXPECT_EQ(host::parseDayNumber("1970-01-01"), 0);
  EXPECT_EQ(host::parseDayNumber("2000-03-01") - host::parseDayNumber("2000-02-28"), 2);
}

TEST(Environment, RefusesWhatIsNoDate) {
  host::Environment env;
  // An impossible day, month 13, a two-digit year, the wrong separator, an empty string and a word
  // must all throw invalid_argument.
  for (const char* bad : {"2017-02-30", "2017-13-01", "17-12-28", "2017/12/28", "", "tomorrow"}) {
    EXPECT_THROW(env.setToday(bad), std::invalid_argument) << bad;
  }
}

// The setenv calls change the whole process's environment before each Environment is built.
TEST(Environment, TheFolderComesFromXdgDataHomeAndStaysValidWhenChanged) {
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
  host::Environment env;
  const char* first = env.appDataFolder();
  EXPECT_STREQ(first, "/tmp/xdg-data");
  env.setAppData("/srv/other");
  EXPECT_STREQ(env.appDataFolder(), "/srv/other");
  // The pointer handed out earlier must still read the old folder after setAppData stores a new
  // one.
  EXPECT_STREQ(first, "/tmp/xdg-data") << "a folder handed out earlier stays readable";
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/someone", 1);
  // Without XDG_DATA_HOME, the folder is HOME followed by "/.local/share".
  EXPECT_STREQ(host::Environment().appDataFolder(), "/home/someone/.local/share");
}

// Values set on the harness session are what a plug-in reads through the system suite, which it
// acquires from the basic suite.
TEST(Environment, PlugInsReadBothThroughTheSystemSuite) {
  hosttest::Harness h;
  h.session.setToday("2018-01-04");
  h.session.setAppData("/data/here");
  const void* table = nullptr;
  ASSERT_EQ(host::basicSuite().acquireSuite(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION, &table),
            HDI_ERR_NONE);
  const auto* system = static_cast<const HdiSystemSuite*>(table);
  std::int64_t seconds = 0;
  ASSERT_EQ(system->getTimeNow(&seconds), HDI_ERR_NONE);
  EXPECT_EQ(seconds / 86400, host::parseDayNumber("2018-01-04"));
  const char* folder = nullptr;
  ASSERT_EQ(system->getLocalAppDataFolder(&folder), HDI_ERR_NONE);
  EXPECT_STREQ(folder, "/data/here");
}

}  // namespace
