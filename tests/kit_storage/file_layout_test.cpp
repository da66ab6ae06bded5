// The bytes the store writes and the line ends it reads.
#include <gtest/gtest.h>

#include "fake_host_environment.hpp"
#include "hdi/core/date.hpp"
#include "hdi/core/preferences.hpp"
#include "store_support.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::BoolPref;
using hdi::core::Date;
using hdi::core::NumberPref;
using hdi::core::Preferences;
using hdi::core::StringPref;

// The exact bytes of a first save: "\r\r\n" line ends, tab indents, and members in byte order (S
// before _ before a before v). vCheckDue matches the clock the test sets.
const std::string kFirstSave =
    "{\r\r\n"
    "\t\"Prefs\":\r\r\n"
    "\t{\r\r\n"
    "\t\t\"SaveCount\":1,\r\r\n"
    "\t\t\"__vn\":0,\r\r\n"
    "\t\t\"__vs\":\"\",\r\r\n"
    "\t\t\"autoVCheck\":true,\r\r\n"
    "\t\t\"vCheckDue\":\"2017-12-28\",\r\r\n"
    "\t\t\"vCheckFreq\":7\r\r\n"
    "\t}\r\r\n"
    "}";

// What the plug-in does at its first start.
bool saveWithDefaults(Preferences& store, const std::string& path) {
  // Each entry call is given a default. The && chain stops at the first step that fails, so the
  // file is written only when all three entries succeed.
  StringPref due;
  NumberPref frequency;
  BoolPref automatic;
  return store.stringEntry("vCheckDue", Date::today().format("Y-m-d"), due) &&
         store.numberEntry("vCheckFreq", 7, frequency) &&
         store.boolEntry("autoVCheck", true, automatic) && store.writeFile(path);
}

TEST(FileLayout, FirstSaveOfANewStoreWritesTheElevenLines) {
  // Fixes Date::today at 2017-12-28, the vCheckDue value in kFirstSave.
  setHostClock(noonUtc(2017, 12, 28));
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  ASSERT_TRUE(saveWithDefaults(store, path));
  EXPECT_EQ(readBytes(path), kFirstSave);
}

TEST(FileLayout, SavingTheFileAgainChangesOnlyTheSaveCount) {
  setHostClock(noonUtc(2018, 3, 1));  // a stored date is kept, not replaced by today
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, kFirstSave);
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  ASSERT_TRUE(saveWithDefaults(store, path));
  std::string expected = kFirstSave;
  // 13 is the length of "SaveCount":1 with its quotes and colon, so only the count digit changes
  // between the two saves.
  expected.replace(expected.find("\"SaveCount\":1"), 13, "\"SaveCount\":2");
  EXPECT_EQ(readBytes(path), expected);
}

TEST(FileLayout, EveryKindOfLineEndReadsIntoTheSameTree) {
  // The stored text holds a two-line string, so line ends inside values count too.
  const std::string lines =
      "{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"note\":\"first\nsecond\",\n\t\t\"__vn\":0,"
      "\n\t\t\"__vs\":\"\"\n\t}\n}";
  const std::string expected = onDisk(
      "{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":2,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\",\n\t\t"
      "\"note\":\"first\nsecond\"\n\t}\n}");
  // Every '\n' is swapped for the line end under test, including the one inside the string value.
  // Each variant is also tried with a trailing line end. All eight inputs must save alike:
  // SaveCount 1 becomes 2, and "note" moves after "__vs".
  for (const std::string lineEnd : {"\n", "\r\n", "\r\r\n", "\n\r"}) {
    std::string content;
    for (const char byte : lines) {
      content += byte == '\n' ? lineEnd : std::string(1, byte);
    }
    for (const std::string& last : {std::string(), lineEnd}) {
      SCOPED_TRACE(testing::PrintToString(lineEnd + "|" + last));
      EXPECT_EQ(savedAfterOpening(content + last), expected);
    }
  }
}

TEST(FileLayout, ABareCarriageReturnIsDropped) {
  // A carriage return that does not form part of a line end is removed, even inside a string:
  // "x\ry" is saved as "xy", and SaveCount 4 becomes 5.
  EXPECT_EQ(
      savedAfterOpening("{\"Prefs\":{\"SaveCount\":4,\"a\":\"x\ry\"}}\r"),
      onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":5,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\",\n"
             "\t\t\"a\":\"xy\"\n\t}\n}"));
}

TEST(FileLayout, AByteOrderMarkMakesTheFileUnparsableAndIsNotWrittenBack) {
  // With the three bytes before the brace, the stored SaveCount of 4 is lost and the save matches
  // that of a new tree.
  EXPECT_EQ(savedAfterOpening("\xEF\xBB\xBF{\"Prefs\":{\"SaveCount\":4,\"vCheckFreq\":3}}"),
            kNewTreeSaved);
}

TEST(FileLayout, EmptyObjectsAndArraysKeepTheirLines) {
  // An empty container keeps an empty line between its brackets. A container inside an array is
  // preceded by an indented blank line.
  EXPECT_EQ(savedAfterOpening("{\"Prefs\":{\"SaveCount\":0,\"__vn\":0,\"__vs\":\"\",\"e\":{},"
                              "\"l\":[[],{}]}}"),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\","
                   "\n\t\t\"e\":\n\t\t{\n\n\t\t},\n\t\t\"l\":\n\t\t[\n\t\t\t\n\t\t\t[\n\n\t\t\t],"
                   "\n\t\t\t\n\t\t\t{\n\n\t\t\t}\n\t\t]\n\t}\n}"));
}

}  // namespace
}  // namespace kit_storage_test
