// How numbers, literals and strings are read from the file and written back.
#include <gtest/gtest.h>

#include <limits>

#include "hdi/core/preferences.hpp"
#include "store_support.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::NumberPref;
using hdi::core::Preferences;
using hdi::core::StringPref;

// The decimal text written back when a read number overflows the double range, as the rows with
// 400-digit integer parts below show; the sign is kept.
const std::string kLargestDouble =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863"
    "27668781715404589535143824642343213268894641827684675467035375169860499105765512820762454900"
    "90389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177"
    "180919299881250404026184124858368";

// The file after a save, for a "Prefs" holding the member "x" written as valueText.
std::string savedWithMember(const std::string& valueText) {
  // The expected save lists SaveCount as 1, then __vn and __vs, then x last, with tab indents;
  // onDisk is applied to it so it matches the form savedAfterOpening returns.
  return onDisk(
      "{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\",\n\t\t"
      "\"x\":" +
      valueText + "\n\t}\n}");
}

// inFile is the value text as it stands in the file; written is the text expected for x after a
// save.
struct RoundTrip {
  std::string inFile;
  std::string written;
};

class ValueRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Each row is placed as member x of a minimal "Prefs" file, which is opened and saved; the whole
// saved file is compared, not just the value.
TEST_P(ValueRoundTrip, IsWrittenBackAsExpected) {
  const auto& [inFile, written] = GetParam();
  EXPECT_EQ(savedAfterOpening("{\"Prefs\":{\"x\":" + inFile + "}}"), savedWithMember(written));
}

// Reading stops at the first character that cannot continue a number: "1.2.3" keeps "1.2", while
// "." and "-" read as 0. Whole values lose their fraction ("7.0" gives "7"). At most 15
// significant digits survive ("0.123456789012345678" gives "0.123456789012346"). Values below that
// precision become "0". Integers beyond 2^53 are written as the nearest double: 9007199254740993
// gives 9007199254740992.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ValueRoundTrip,
    testing::Values(RoundTrip{"7", "7"}, RoundTrip{"7.0", "7"}, RoundTrip{"0.1", "0.1"},
                    RoundTrip{"-2.25", "-2.25"}, RoundTrip{"0.5", "0.5"}, RoundTrip{"+5", "5"},
                    RoundTrip{"007", "7"}, RoundTrip{"1.2.3", "1.2"}, RoundTrip{".", "0"},
                    RoundTrip{".5", "0.5"}, RoundTrip{"5.", "5"}, RoundTrip{"-", "0"},
                    RoundTrip{"-.25", "-0.25"}, RoundTrip{"0.0000000000000001", "0"},
                    RoundTrip{"0.123456789012345678", "0.123456789012346"},
                    RoundTrip{"9007199254740993", "9007199254740992"},
                    RoundTrip{"100000000000000000000.0", "100000000000000000000"},
                    // Integers saturate at the 64-bit limits, then go out as doubles.
                    RoundTrip{"100000000000000000000", "9223372036854775808"},
                    RoundTrip{"-100000000000000000000", "-9223372036854775808"},
                    RoundTrip{"1" + std::string(400, '0') + ".5", kLargestDouble},
                    RoundTrip{"-1" + std::string(400, '0') + ".5", "-" + kLargestDouble},
                    RoundTrip{"0." + std::string(400, '0') + "1", "0"},
                    RoundTrip{std::string(100000, '9'), "9223372036854775808"}));

// Keywords are matched without regard to case and are always written in lower case.
INSTANTIATE_TEST_SUITE_P(Literals, ValueRoundTrip,
                         testing::Values(RoundTrip{"true", "true"}, RoundTrip{"TRUE", "true"},
                                         RoundTrip{"False", "false"}, RoundTrip{"NULL", "null"},
                                         RoundTrip{"nUlL", "null"}));

INSTANTIATE_TEST_SUITE_P(
    Strings, ValueRoundTrip,
    testing::Values(RoundTrip{R"("plain text")", R"("plain text")"},
                    RoundTrip{R"("say \"hi\"")", R"("say \"hi\"")"},
                    RoundTrip{R"("C:\new\table")", R"("C:\new\table")"},
                    RoundTrip{R"("a\\"b")", R"("a\\"b")"}, RoundTrip{R"("")", R"("")"},
                    RoundTrip{"\"caf\xC3\xA9 \x01\x7F\xFF\t\"", "\"caf\xC3\xA9 \x01\x7F\xFF\t\""},
                    RoundTrip{R"("\u00e9\n")", R"("\u00e9\n")"}));

// Builds one string holding each byte value from 0 to 255 in order, except the four skipped below.
TEST(ValueRules, EveryByteButLineEndsSurvivesInAString) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) {
    // CR and LF are the line ends the test name leaves out; quote and backslash are skipped here
    // and appear only in the escaped tail added below.
    if (byte != '\r' && byte != '\n' && byte != '"' && byte != '\\') {
      bytes += static_cast<char>(byte);
    }
  }
  const std::string quoted = "\"" + bytes + "\\\"\\\"\"";  // ends with two escaped quotes
  EXPECT_EQ(savedAfterOpening("{\"Prefs\":{\"x\":" + quoted + "}}"), savedWithMember(quoted));
}

// A value set in memory is escaped on save by putting a backslash before each quote only. A lone
// backslash is written as it is, so the in-memory \" becomes \\" in the file. Reopening the file
// gives back the exact original string.
TEST(ValueRules, AStringSetByTheProgramReadsBackUnchanged) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  const std::string tricky = "quote \" backslash \\ \\\" end\"";
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  StringPref entry;
  ASSERT_TRUE(store.stringEntry("x", "", entry));
  entry.setValue(tricky);
  ASSERT_TRUE(store.writeFile(path));
  EXPECT_EQ(readBytes(path), savedWithMember(R"("quote \" backslash \ \\" end\"")"));

  Preferences reopened;
  ASSERT_TRUE(Preferences::openFile(path, reopened));
  StringPref again;
  ASSERT_TRUE(reopened.stringEntry("x", "default", again));
  EXPECT_EQ(again.value(), tricky);
}

struct Rounding {
  std::string inFile;
  std::int64_t intValue;
};

class NumberEntryRounding : public testing::TestWithParam<Rounding> {};

// Halves round away from zero, so "2.5" reads as 3 and "-0.5" as -1. Values past the int64 range
// clamp to kMax or kMin. The default 7 is never used, because the member is present; the row "0"
// reads as 0.
TEST_P(NumberEntryRounding, ReadsTheNearestIntegerHalvesAwayFromZero) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, "{\"Prefs\":{\"vCheckFreq\":" + GetParam().inFile + "}}");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  NumberPref frequency;
  ASSERT_TRUE(store.numberEntry("vCheckFreq", 7, frequency));
  EXPECT_EQ(frequency.intValue(), GetParam().intValue);
}

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(Table, NumberEntryRounding,
                         testing::Values(Rounding{"7.5", 8}, Rounding{"-7.5", -8},
                                         Rounding{"2.5", 3}, Rounding{"-2.5", -3},
                                         Rounding{"2.4999", 2}, Rounding{"-0.5", -1},
                                         Rounding{"0", 0}, Rounding{"500", 500},
                                         Rounding{"9223372036854775807", kMax},
                                         Rounding{"-9223372036854775808", kMin},
                                         Rounding{"99999999999999999999.0", kMax},
                                         Rounding{"-99999999999999999999.0", kMin}));

// Setting an integer replaces the 7.5 read from the file. The exact integer is kept in memory, but
// the save writes the nearest double.
TEST(ValueRules, ASetNumberReplacesAFractionAndIsWrittenAsAnInteger) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, "{\"Prefs\":{\"x\":7.5}}");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  NumberPref entry;
  ASSERT_TRUE(store.numberEntry("x", 1, entry));
  entry.setIntValue(9007199254740993);
  EXPECT_EQ(entry.intValue(), 9007199254740993);  // held as an integer, not a double
  ASSERT_TRUE(store.writeFile(path));
  // 9007199254740993 is not a double, so the file gets 9007199254740992 even though intValue()
  // returned the exact value.
  EXPECT_EQ(readBytes(path), savedWithMember("9007199254740992"));
}

}  // namespace
}  // namespace kit_storage_test
