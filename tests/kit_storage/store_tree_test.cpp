// What opening, entries and saving do to the tree.
#include <gtest/gtest.h>

#include <fstream>

#include "hdi/core/preferences.hpp"
#include "store_support.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;
namespace {

using hdi::core::BoolPref;
using hdi::core::NumberPref;
using hdi::core::Preferences;
using hdi::core::StringPref;

// Each test gets a fresh folder, path and store. open must run before save, since save writes
// whatever tree open built.
class StoreTree : public testing::Test {
 protected:
  // Opens the file holding content; the store's three entries bound with the plug-in's defaults.
  void open(const std::string& content) {
    // The ASSERTs return only from open, so after a failed bind the calling test goes on and fails
    // at its own checks.
    writeBytes(path, content);
    ASSERT_TRUE(Preferences::openFile(path, store));
    ASSERT_TRUE(store.stringEntry("vCheckDue", "2018-01-04", due));
    ASSERT_TRUE(store.numberEntry("vCheckFreq", 7, frequency));
    ASSERT_TRUE(store.boolEntry("autoVCheck", true, automatic));
  }

  // Uses EXPECT rather than ASSERT, so a refused write still returns the file's bytes for
  // comparison.
  std::string save() {
    EXPECT_TRUE(store.writeFile(path));
    return readBytes(path);
  }

  // Declared before path, which is initialised from it; members are built in declaration order.
  TempFolder folder;
  std::string path = folder.file("Preferences");
  Preferences store;
  StringPref due;
  NumberPref frequency;
  BoolPref automatic;
};

TEST_F(StoreTree, ValuesInTheFileAreReadAndChangesReachTheNextSave) {
  // SaveCount 3 becomes 4 on save, and every entry takes its value from the file instead of its
  // default.
  open(R"({"Prefs":{"SaveCount":3,"autoVCheck":false,"vCheckDue":"2019-05-06","vCheckFreq":30}})");
  EXPECT_EQ(due.value(), "2019-05-06");
  EXPECT_EQ(frequency.intValue(), 30);
  EXPECT_FALSE(automatic.value());
  due.setValue("2019-06-05");
  frequency.setIntValue(-4);
  automatic.setValue(true);
  // "__vn" and "__vs" appear although the file had neither, and names come out sorted whatever the
  // file's order.
  EXPECT_EQ(save(),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":4,\n\t\t\"__vn\":0,\n\t\t\"__vs\":"
                   "\"\",\n\t\t\"autoVCheck\":true,\n\t\t\"vCheckDue\":\"2019-06-05\",\n\t\t"
                   "\"vCheckFreq\":-4\n\t}\n}"));
}

TEST_F(StoreTree, TheFirstOfEqualNamesWins) {
  // There are duplicates at each level. vCheckFreq keeps 3, "a" keeps k:1, and the root's second
  // "Prefs":5 is dropped.
  open(R"({"Prefs":{"vCheckFreq":3,"vCheckFreq":9,"a":{"k":1,"k":2}},"Prefs":5})");
  EXPECT_EQ(frequency.intValue(), 3);
  // The file holds no count, so the save writes 1. The two entries missing from the file are
  // written with open's defaults.
  EXPECT_EQ(save(),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,\n\t\t\"__vs\":"
                   "\"\",\n\t\t\"a\":\n\t\t{\n\t\t\t\"k\":1\n\t\t},\n\t\t\"autoVCheck\":true,"
                   "\n\t\t\"vCheckDue\":\"2018-01-04\",\n\t\t\"vCheckFreq\":3\n\t}\n}"));
}

TEST_F(StoreTree, UnknownMembersOfEveryKindSurviveSortedAmongTheOthers) {
  open(R"({"zeta":[1,"two",null,{"k":false}],"Prefs":{"obj":{"b":1,"a":[]},"n":null,)"
       R"("s":"text","__vn":12,"__vs":"1.2","t":true,"arr":[2.5]},"Zulu":{},"":0})");
  // Root names sort as "", "Prefs", "Zulu", "zeta", because upper-case bytes come before
  // lower-case ones. The file's "__vn":12 and "__vs":"1.2" are kept. An empty container is written
  // with a blank line inside, and an object inside an array follows a line holding only its
  // indent.
  EXPECT_EQ(save(), onDisk("{\n"
                           "\t\"\":0,\n"
                           "\t\"Prefs\":\n\t{\n"
                           "\t\t\"SaveCount\":1,\n"
                           "\t\t\"__vn\":12,\n"
                           "\t\t\"__vs\":\"1.2\",\n"
                           "\t\t\"arr\":\n\t\t[\n\t\t\t2.5\n\t\t],\n"
                           "\t\t\"autoVCheck\":true,\n"
                           "\t\t\"n\":null,\n"
                           "\t\t\"obj\":\n\t\t{\n"
                           "\t\t\t\"a\":\n\t\t\t[\n\n\t\t\t],\n"
                           "\t\t\t\"b\":1\n"
                           "\t\t},\n"
                           "\t\t\"s\":\"text\",\n"
                           "\t\t\"t\":true,\n"
                           "\t\t\"vCheckDue\":\"2018-01-04\",\n"
                           "\t\t\"vCheckFreq\":7\n"
                           "\t},\n"
                           "\t\"Zulu\":\n\t{\n\n\t},\n"
                           "\t\"zeta\":\n\t[\n"
                           "\t\t1,\n"
                           "\t\t\"two\",\n"
                           "\t\tnull,\n"
                           "\t\t\n\t\t{\n\t\t\t\"k\":false\n\t\t}\n"
                           "\t]\n"
                           "}"));
}

TEST_F(StoreTree, NamesSortByUnsignedBytesWithPrefixesFirst) {
  open("{\"Prefs\":{\"ab\":1,\"a\":2,\"\xC3\xA9\":3,\"B\":4,\"~\":5}}");
  // "a" sorts before "ab" because a prefix comes first. The two-byte UTF-8 name sorts after "~"
  // because its byte 0xC3 compares unsigned above 0x7E; compared as signed, it would sort first.
  EXPECT_EQ(save(),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"B\":4,\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,"
                   "\n\t\t\"__vs\":\"\",\n\t\t\"a\":2,\n\t\t\"ab\":1,\n\t\t\"autoVCheck\":true,"
                   "\n\t\t\"vCheckDue\":\"2018-01-04\",\n\t\t\"vCheckFreq\":7,\n\t\t\"~\":5,"
                   "\n\t\t\"\xC3\xA9\":3\n\t}\n}"));
}

TEST_F(StoreTree, MembersOfAnotherKindStayAndTheirEntriesAreDetached) {
  const std::string content =
      R"({"Prefs":{"SaveCount":1,"__vn":0,"__vs":"","autoVCheck":"yes","vCheckDue":12,)"
      R"("vCheckFreq":[7]}})";
  // Each entry's member in the file has a different kind, so every bind falls back to its default.
  open(content);
  EXPECT_EQ(due.value(), "2018-01-04");
  EXPECT_EQ(frequency.intValue(), 7);
  EXPECT_TRUE(automatic.value());
  // The set values live only in the entries; the save below writes the members the file already
  // had, changing only the count from 1 to 2.
  due.setValue("2020-01-01");
  frequency.setIntValue(30);
  automatic.setValue(false);
  EXPECT_EQ(due.value(), "2020-01-01");  // the program still works with what it set
  EXPECT_EQ(save(),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":2,\n\t\t\"__vn\":0,\n\t\t\"__vs\":"
                   "\"\",\n\t\t\"autoVCheck\":\"yes\",\n\t\t\"vCheckDue\":12,\n\t\t"
                   "\"vCheckFreq\":\n\t\t[\n\t\t\t7\n\t\t]\n\t}\n}"));
}

TEST_F(StoreTree, APrefsThatIsNoObjectIsWrittenUnchanged) {
  open(R"({"Prefs":[1,"SaveCount"],"other":true})");
  // With "Prefs" an array, no entry can be read from it, so the default applies.
  EXPECT_EQ(frequency.intValue(), 7);
  frequency.setIntValue(30);
  const std::string expected =
      onDisk("{\n\t\"Prefs\":\n\t[\n\t\t1,\n\t\t\"SaveCount\"\n\t],\n\t\"other\":true\n}");
  EXPECT_EQ(save(), expected);
  // The same bytes both times: no SaveCount is added or raised, and the set value 30 is never
  // written.
  EXPECT_EQ(save(), expected);
}

struct Count {
  std::string inFile;
  std::string written;
};

class SaveCounting : public testing::TestWithParam<Count> {};

// The rows fit adding one and rounding a half to the even neighbour: 2.5 + 1 = 3.5 gives 4, -2.5 +
// 1 = -1.5 gives -2, and 1.4 + 1 = 2.4 gives 2. The largest int64 gives one more without wrapping
// to a negative. A string, null or array is written back as it was.
TEST_P(SaveCounting, RaisesANumberToTheNextIntegerAndLeavesOtherKinds) {
  const auto saved = savedAfterOpening(R"({"Prefs":{"SaveCount":)" + GetParam().inFile + "}}");
  EXPECT_EQ(saved, onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":" + GetParam().written +
                          ",\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\"\n\t}\n}"));
}

INSTANTIATE_TEST_SUITE_P(Table, SaveCounting,
                         testing::Values(Count{"2.5", "4"}, Count{"-2.5", "-2"}, Count{"1.4", "2"},
                                         Count{"-1", "0"}, Count{"41", "42"},
                                         Count{"9223372036854775807", "9223372036854775808"},
                                         Count{R"("seven")", R"("seven")"}, Count{"null", "null"},
                                         Count{"[3]", "\n\t\t[\n\t\t\t3\n\t\t]"}));

class NewTree : public testing::TestWithParam<std::string> {};

TEST_P(NewTree, ReplacesAFileWithoutARootObjectHoldingPrefs) {
  EXPECT_EQ(savedAfterOpening(GetParam()), kNewTreeSaved);
}

// None of these has an object at the root with a member named exactly "Prefs": blank text, arrays
// and scalars at the root, "prefs" in the wrong case, and "Prefs" one level down.
INSTANTIATE_TEST_SUITE_P(Table, NewTree,
                         testing::Values("", " \t\r\n ", "[]", R"([{"Prefs":{}}])", "7",
                                         R"("Prefs")", "true", "null",
                                         R"({"prefs":{"SaveCount":5}})",
                                         R"({"Other":{"Prefs":{}}})"));

// A store that was never opened holds no tree. Binds fail, the entries ignore setValue and read as
// empty, zero and false, and the refused save creates no file.
TEST(Store, BoundToNoTreeItRefusesEntriesAndSaves) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  Preferences store;
  EXPECT_TRUE(store.isEmpty());
  StringPref text;
  NumberPref number;
  BoolPref flag;
  EXPECT_FALSE(store.stringEntry("a", "x", text));
  EXPECT_FALSE(store.numberEntry("b", 5, number));
  EXPECT_FALSE(store.boolEntry("c", true, flag));
  text.setValue("y");
  number.setIntValue(6);
  flag.setValue(true);
  EXPECT_EQ(text.value(), "");
  EXPECT_EQ(number.intValue(), 0);
  EXPECT_FALSE(flag.value());
  EXPECT_FALSE(store.writeFile(path));
  EXPECT_FALSE(std::ifstream(path).good());
}

TEST(Store, AnEntryLeftUnchangedByARefusedBindKeepsItsValue) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  NumberPref entry;
  ASSERT_TRUE(store.numberEntry("n", 5, entry));
  Preferences other;
  // The empty store refuses the bind, and the entry stays bound to the first store with its value
  // 5.
  EXPECT_FALSE(other.numberEntry("n", 9, entry));
  EXPECT_EQ(entry.intValue(), 5);
}

TEST(Store, EntriesOfTheSameKeyShareOneValue) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  BoolPref first;
  BoolPref second;
  ASSERT_TRUE(store.boolEntry("k", false, first));
  ASSERT_TRUE(store.boolEntry("k", true, second));  // the default applies only to a missing key
  EXPECT_FALSE(second.value());
  second.setValue(true);
  // Setting through second is seen through first, so both read one shared value.
  EXPECT_TRUE(first.value());
}

TEST(Store, ReopeningLeavesOldEntriesOutsideTheNewTree) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, R"({"Prefs":{"SaveCount":1,"n":3}})");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  NumberPref old;
  ASSERT_TRUE(store.numberEntry("n", 0, old));
  // The tree is read again from the file, and old stays bound to the tree from before.
  ASSERT_TRUE(store.reopenFile(path));
  EXPECT_FALSE(store.isEmpty());
  old.setIntValue(99);
  EXPECT_EQ(old.intValue(), 99);
  ASSERT_TRUE(store.writeFile(path));
  // The file keeps n:3, because 99 went to the detached entry; only the count rises, from 1 to 2.
  EXPECT_EQ(readBytes(path),
            onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":2,\n\t\t\"__vn\":0,\n\t\t"
                   "\"__vs\":\"\",\n\t\t\"n\":3\n\t}\n}"));
}

TEST(Store, AnEntryOutlivesItsStore) {
  const TempFolder folder;
  StringPref entry;
  {
    Preferences store;
    ASSERT_TRUE(Preferences::openFile(folder.file("Preferences"), store));
    ASSERT_TRUE(store.stringEntry("s", "kept", entry));
  }
  // The value stays readable and settable after the store is gone.
  EXPECT_EQ(entry.value(), "kept");
  entry.setValue("changed");
  EXPECT_EQ(entry.value(), "changed");
}

TEST(Store, OpeningNeverWrites) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  Preferences store;
  ASSERT_TRUE(Preferences::openFile(path, store));
  // Opening a missing file creates nothing on disk.
  EXPECT_FALSE(std::ifstream(path).good());
  writeBytes(path, "not a tree");
  // Reopening on text that is not a tree succeeds and leaves the text as it was.
  ASSERT_TRUE(store.reopenFile(path));
  EXPECT_EQ(readBytes(path), "not a tree");
}

}  // namespace
}  // namespace kit_storage_test
