// The preferences file across runs: first run, later runs, due dates, stored
// values of every kind, and folders that cannot be made.
#include <sys/stat.h>

#include "abi/hdi_art_suite.h"
#include "support_fixture.hpp"

namespace support_test {
namespace {

using namespace std::chrono_literals;

// The date SetUp sets on the host's clock. It is written as the due date when a file is created
// fresh.
constexpr char kToday[] = "2017-12-28";

// Returns the permission bits of the folder, with the file-type bits masked off. If stat fails,
// the expectation fails, and the zeroed status yields 0.
mode_t modeOf(const fs::path& folder) {
  struct stat status {};
  EXPECT_EQ(::stat(folder.c_str(), &status), 0) << folder;
  return status.st_mode & 07777;
}

using Preferences = SupportTest;

TEST_F(Preferences, AFirstRunMakesBothFoldersWelcomesOnceBeforeTheFileAndWritesTheDefaults) {
  std::vector<bool> fileExistedAtWelcome;
  // Records, at each alert, whether the preferences file exists. The result {false} shows the
  // welcome came before the file was written.
  windows().duringAlert = [&](const kit_test::FakeAlert&) {
    fileExistedAtWelcome.push_back(fs::exists(prefsFile()));
  };
  ASSERT_FALSE(fs::exists(makerFolder()));

  start();

  EXPECT_EQ(alertTexts(), std::vector<std::string>{kWelcome});
  EXPECT_EQ(fileExistedAtWelcome, std::vector<bool>{false});
  // Only the owner's digit of either mode grants anything here.
  EXPECT_EQ(modeOf(makerFolder()), 0700u);
  EXPECT_EQ(modeOf(makerFolder() / "Tolvenrade 16"), 0700u);
  // Load writes the file with SaveCount 1. The finish below saves again and makes it 2.
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(1, "true", kToday, "7"));

  postStartup();
  finish();
  EXPECT_EQ(alertTexts(), std::vector<std::string>{kWelcome});
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "true", kToday, "7"));
}

// A file of SaveCount 5 becomes 6 at load and 7 at pre-shutdown. Its values are kept, and no
// welcome is shown.
TEST_F(Preferences, ALaterRunReadsTheValuesWithoutWelcomeAndSavesAtLoadAndPreShutdown) {
  writeBytes(prefsFile(), prefsFileText(5, "false", "2018-01-20", "14"));
  fs::create_directories(makerFolder() / "Other Plugin");
  // Gives the existing maker folder mode 0740, so the check below can show it is not reset to
  // 0700.
  fs::permissions(makerFolder(), fs::perms::owner_all | fs::perms::group_read);

  start();
  EXPECT_TRUE(alertTexts().empty());
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(6, "false", "2018-01-20", "14"));
  // The maker's folder that was there is left as it was.
  EXPECT_EQ(modeOf(makerFolder()), 0740u);
  EXPECT_TRUE(fs::is_directory(makerFolder() / "Other Plugin"));

  postStartup();
  // What was read shows in the update dialog as it is built.
  const HdiWindowHandle dialog = windows().windowTitled(kUpdateTitle);
  ASSERT_NE(dialog, nullptr);
  // Automatic checks are stored as off. The box is therefore unchecked, and the frequency field
  // shows 14 but is disabled.
  EXPECT_EQ(control(dialog, 1).state, HDI_CHECK_OFF);
  EXPECT_EQ(control(dialog, 2).text(), "14");
  EXPECT_FALSE(control(dialog, 2).enabled());

  preShutdown();
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(7, "false", "2018-01-20", "14"));
  finish();
  EXPECT_TRUE(alertTexts().empty());
}

struct DueCase {
  const char* stored;
  bool due;
};

class DueDate : public SupportTest, public ::testing::WithParamInterface<DueCase> {};

// The server answers with its default "16.02", which is nothing newer. A due check sends one
// request, and no update window shows.
TEST_P(DueDate, PostStartupChecksOnlyFromTheStoredDayOn) {
  UpdateServer server;
  server.connect(host, folder.path());
  writeBytes(prefsFile(), prefsFileText(0, "true", GetParam().stored, "7"));

  startFully();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_EQ(server.seen().size(), GetParam().due ? 1u : 0u);
  // Nothing newer: the stored date stays for the next start.
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(1, "true", GetParam().stored, "7"));
  EXPECT_EQ(timesShown(kUpdateTitle), 0);
}

// 2017-12-27 and today are due, while 2017-12-29 is not. A date that cannot be read counts as due.
INSTANTIATE_TEST_SUITE_P(Days, DueDate,
                         ::testing::Values(DueCase{"2017-12-27", true}, DueCase{kToday, true},
                                           DueCase{"2017-12-29", false},
                                           DueCase{"no date at all", true}));

// noonOf(29th) minus 43200 is midnight UTC starting the 29th, and one second less is 23:59:59 on
// the 28th. The stored due date, the 29th, is therefore not reached.
TEST_F(Preferences, TodayIsTheClocksUtcDate) {
  UpdateServer server;
  server.connect(host, folder.path());
  writeBytes(prefsFile(), prefsFileText(0, "true", "2017-12-29", "7"));
  // One second before midnight UTC: still the 28th, whatever the local zone says.
  host.clockSeconds = noonOf(2017y / 12 / 29) - 43200 - 1;

  startFully();
  ASSERT_TRUE(host.mainQueue.waitIdle());
  EXPECT_TRUE(server.seen().empty());
}

struct FrequencyCase {
  const char* stored;
  const char* shown;
  const char* limited;
  const char* nextDue;
};

class StoredFrequency : public SupportTest, public ::testing::WithParamInterface<FrequencyCase> {};

// The server offers 16.03, so the update window shows. The session reads the frequency field and
// closes it with Escape. The file is then saved a second time with the limited frequency and with
// today plus that many days as the next due date.
TEST_P(StoredFrequency, ShowsAsReadAndIsLimitedWhenTheNextCheckIsComputed) {
  UpdateServer server;
  server.answer("16.03");
  server.connect(host, folder.path());
  writeBytes(prefsFile(), prefsFileText(0, "true", kToday, GetParam().stored));
  std::string shown;
  whenShown([&] {
    shown = control(shownWindow(), 2).text();
    windows().pressKey(HDI_KEY_ESCAPE);
  });

  startFully();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_EQ(timesShown(kUpdateTitle), 1);
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(readBytes(prefsFile()),
            prefsFileText(2, "true", GetParam().nextDue, GetParam().limited));
}

INSTANTIATE_TEST_SUITE_P(Values, StoredFrequency,
                         ::testing::Values(FrequencyCase{"7", "7", "7", "2018-01-04"},
                                           FrequencyCase{"0", "0", "1", "2017-12-29"},
                                           FrequencyCase{"500", "500", "90", "2018-03-28"},
                                           FrequencyCase{"2.5", "3", "3", "2017-12-31"},
                                           FrequencyCase{"-2.5", "-3", "1", "2017-12-29"}));

class UnreadableFile : public SupportTest, public ::testing::WithParamInterface<const char*> {};

// An array, a bare number, a cut-off object, an empty file and an object without "Prefs" are each
// replaced by the defaults at load. No welcome is shown.
TEST_P(UnreadableFile, IsReplacedAtLoadWithoutWelcome) {
  writeBytes(prefsFile(), GetParam());
  start();
  EXPECT_TRUE(alertTexts().empty());
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(1, "true", kToday, "7"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile,
                         ::testing::Values("[1, 2]", "42", "{ \"Prefs\": ", "", "{\"Other\":{}}"));

// The string "yes" is not a boolean, so automatic checking falls back to on. The string itself is
// written back unchanged at each save.
TEST_F(Preferences, AKeyOfTheWrongKindUsesTheDefaultAndStaysInTheFile) {
  writeBytes(prefsFile(), prefsFileText(0, "\"yes\"", "2018-01-20", "14"));
  startFully();
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(1, "\"yes\"", "2018-01-20", "14"));

  // The default, on: the box is checked and the field can be edited.
  const HdiWindowHandle dialog = windows().windowTitled(kUpdateTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(control(dialog, 1).state, HDI_CHECK_ON);
  EXPECT_TRUE(control(dialog, 2).enabled());

  finish();
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "\"yes\"", "2018-01-20", "14"));
}

enum class Blocked { AppDataIsAFile, MakerFolderIsAFile };

class NoFolder : public SupportTest, public ::testing::WithParamInterface<Blocked> {};

// A plain file stands where a folder must be made, so nothing is written and no welcome is shown.
// The arrowhead command still adds one art, and the original path stays first in the paint order.
TEST_P(NoFolder, NeitherWelcomesNorWritesAndTheCommandStillWorks) {
  fs::path blocked = GetParam() == Blocked::AppDataIsAFile ? appData() : makerFolder();
  fs::remove_all(blocked);
  writeBytes(blocked, "not a folder");

  const HdiArtHandle path =
      host.addPath({kit_test::segment(0, 0), kit_test::segment(10, 0)}, false, HDI_ART_SELECTED);
  startFully();
  ASSERT_EQ(host.choose("Objects Paths Popup Add Arrowhead"), 0);
  finish();

  EXPECT_TRUE(alertTexts().empty());
  EXPECT_EQ(readBytes(blocked), "not a folder");
  EXPECT_FALSE(fs::exists(makerFolder() / "Tolvenrade 16"));
  EXPECT_EQ(host.arts.size(), 2u);
  EXPECT_EQ(host.paintOrder.front(), path);
}

INSTANTIATE_TEST_SUITE_P(Folders, NoFolder,
                         ::testing::Values(Blocked::AppDataIsAFile, Blocked::MakerFolderIsAFile));

}  // namespace
}  // namespace support_test
