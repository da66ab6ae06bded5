/*
 * Checks the reader of a plug-in's binary property list. parsePropertyList splits the bytes into a
 * header and a run of entries, each with vendor, key, id, length and data. checkPluginProperties
 * then requires and decodes the kind, interface version, entry name and plug-in name.
 * Parameterized cases patch a valid list and expect a LoadError whose message names what is wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/loader/property_list.hpp"

namespace {

using namespace std::string_literals;

// The property list of a plug-in named "TolvenradePlugin", byte for byte.
const std::string kTolvenrade =
    "\x01\x00"s
    "\x00\x00\x00\x00"s
    "\x04\x00\x00\x00"s
    "EBDA"
    "dnik"
    "\x00\x00\x00\x00"s
    "\x04\x00\x00\x00"s
    "AEPS"
    "EBDA"
    "srvi"
    "\x00\x00\x00\x00"s
    "\x04\x00\x00\x00"s
    "\x02\x00\x00\x00"s
    "EBDA"
    "68xw"
    "\x00\x00\x00\x00"s
    "\x0c\x00\x00\x00"s
    "PluginMain\x00\x00"s
    "EBDA"
    "mnip"
    "\x00\x00\x00\x00"s
    "\x10\x00\x00\x00"s
    "TolvenradePlugin"
    "\x00\x00"s;

// Copies the string's bytes, embedded NULs included, into the vector the parser takes.
std::vector<std::uint8_t> bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

TEST(PropertyList, ReadsTheFourPropertiesOfAPlugIn) {
  // The size pins the literal so the offsets the broken cases patch stay where they expect.
  ASSERT_EQ(kTolvenrade.size(), 112u);
  const auto list = host::parsePropertyList(bytes(kTolvenrade));
  EXPECT_EQ(list.reserved, 1);
  EXPECT_EQ(list.version, 0u);
  ASSERT_EQ(list.properties.size(), 4u);
  EXPECT_EQ(list.properties[0].vendor, "ADBE");
  EXPECT_EQ(list.properties[0].key, "kind");
  EXPECT_EQ(list.properties[2].key, "wx86");
  EXPECT_EQ(list.properties[2].data.size(), 12u);
  EXPECT_EQ(list.properties[3].key, "pinm");

  const auto plugin = host::checkPluginProperties(list);
  EXPECT_EQ(plugin.kind, "SPEA");
  EXPECT_EQ(plugin.interfaceVersion, 2u);
  // The entry-name data is 12 bytes ending in NULs; the decoded name stops before them.
  EXPECT_EQ(plugin.entryName, "PluginMain");
  EXPECT_EQ(plugin.name, "TolvenradePlugin");
}

TEST(PropertyList, SkipsThePaddingOfDataThatIsNoMultipleOfFour) {
  // One property with 5 data bytes and 3 padding bytes, then "pinm".
  const std::string list =
      "\x01\x00"s
      "\x00\x00\x00\x00"s
      "\x02\x00\x00\x00"s
      "EBDA"
      "xxxx"
      "\x07\x00\x00\x00"s
      "\x05\x00\x00\x00"s
      "abcde\0\0\0"s
      "EBDA"
      "mnip"
      "\x00\x00\x00\x00"s
      "\x02\x00\x00\x00"s
      "Hi\0\0"s;
  const auto parsed = host::parsePropertyList(bytes(list));
  ASSERT_EQ(parsed.properties.size(), 2u);
  // The id is kept as read; the three padding bytes are skipped, so the next entry starts on a
  // four-byte boundary.
  EXPECT_EQ(parsed.properties[0].id, 7u);
  EXPECT_EQ(std::string(parsed.properties[0].data.begin(), parsed.properties[0].data.end()),
            "abcde");
  EXPECT_EQ(parsed.properties[1].key, "pinm");
  // data holds only the stated length, 2, not the padding after it.
  EXPECT_EQ(parsed.properties[1].data.size(), 2u);
}

struct Broken {
  const char* label;
  std::string bytes;
  const char* expected;
};

// Lets GoogleTest print a case by its label instead of dumping its bytes.
void PrintTo(const Broken& c, std::ostream* os) {
  *os << c.label;
}

class BrokenPropertyList : public testing::TestWithParam<Broken> {};

TEST_P(BrokenPropertyList, IsRefusedWithAReason) {
  try {
    host::checkPluginProperties(host::parsePropertyList(bytes(GetParam().bytes)));
    FAIL() << "accepted";
  } catch (const host::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

// Overwrites replacement.size() bytes starting at offset at and keeps the total length, so a case
// changes one field and nothing else moves.
std::string with(std::size_t at, const std::string& replacement) {
  std::string s = kTolvenrade;
  s.replace(at, replacement.size(), replacement);
  return s;
}

// The header holds the reserved word at offset 0, the version at 2 and the property count at 6. A
// count of 5 makes the reader run past the end on the fifth entry, and a count of 3 leaves out the
// name entry. Cutting at 100 bytes truncates the fourth entry's data. The empty_entry_name case
// needs "\0"s because a plain "\0" would convert to an empty string and replace nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPropertyList,
    testing::Values(Broken{"short_header", kTolvenrade.substr(0, 9), "property list is truncated"},
                    Broken{"reserved_word", with(0, "\x02"), "starts with 2 instead of 1"},
                    Broken{"version", with(2, "\x01"), "version 1 is not supported"},
                    Broken{"count_too_high", with(6, "\x05"), "property 5 of 5"},
                    Broken{"data_past_end", kTolvenrade.substr(0, 100), "property 4 of 4"},
                    Broken{"kind_other", with(26, "BEPS"), "plug-in kind \"SPEB\""},
                    Broken{"other_vendor_only", with(10, "XXXX"), "no plug-in kind"},
                    Broken{"empty_entry_name", with(66, "\0"s),
                           "entry-point name (\"wx86\") is empty"},
                    Broken{"no_name", with(6, "\x03"), "no plug-in name"}),
    [](const auto& test) { return std::string(test.param.label); });

// The most significant byte becomes the first character, which is why the little-endian literals
// above spell each code backwards.
TEST(PropertyList, FourCharacterCodesReadInReverseByteOrder) {
  EXPECT_EQ(host::fourCharCode(0x41444245), "ADBE");
  EXPECT_EQ(host::fourCharCode(0x53504541), "SPEA");
}

}  // namespace
