// What the built library file carries: its resources and its one export.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "host/loader/property_list.hpp"
#include "host/loader/resource_table.hpp"
#include "host/loader/version_info.hpp"

namespace {

// TOLVENRADE_LIBRARY is a path string given to the compile, and every test here reads that one
// built file. IsNamedForTheHost takes the part after the last '/'; with no slash, npos + 1 wraps
// to 0 and the whole string is compared.
const std::string kLibrary = TOLVENRADE_LIBRARY;

TEST(LibraryFile, CarriesThePropertyListByteForByte) {
  // Four-character codes are stored as little-endian integers: "ADBE" reads "EBDA".
  const std::array<std::uint8_t, 112> expected = {
      0x01, 0x00,              // reserved
      0x00, 0x00, 0x00, 0x00,  // list version
      0x04, 0x00, 0x00, 0x00,  // property count
      'E',  'B',  'D',  'A',  'd', 'n', 'i', 'k', 0,   0,   0,   0,   4,   0,   0,   0,    //
      'A',  'E',  'P',  'S',                                                               //
      'E',  'B',  'D',  'A',  's', 'r', 'v', 'i', 0,   0,   0,   0,   4,   0,   0,   0,    //
      2,    0,    0,    0,                                                                 //
      'E',  'B',  'D',  'A',  '6', '8', 'x', 'w', 0,   0,   0,   0,   12,  0,   0,   0,    //
      'P',  'l',  'u',  'g',  'i', 'n', 'M', 'a', 'i', 'n', 0,   0,                        //
      'E',  'B',  'D',  'A',  'm', 'n', 'i', 'p', 0,   0,   0,   0,   16,  0,   0,   0,    //
      'T',  'o',  'l',  'v',  'e', 'n', 'r', 'a', 'd', 'e', 'P', 'l', 'u', 'g', 'i', 'n',  //
      0,    0};
  // The resource must equal the whole expected array, so any change in the order of the
  // properties, their lengths or the trailing padding fails the test.
  const auto resources = host::readResources(kLibrary);
  const host::Resource* pipl = host::findResource(resources, "PIPL", 16000, 1033);
  ASSERT_NE(pipl, nullptr);
  EXPECT_EQ(pipl->bytes, std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

TEST(LibraryFile, CarriesAVersionResourceForALibraryOfVersionOne) {
  const auto resources = host::readResources(kLibrary);
  // This lookup passes only a type and an id, unlike the PIPL and PNGI lookups, which also pass a
  // third number.
  const host::Resource* version = host::findResource(resources, "VERS", 1);
  ASSERT_NE(version, nullptr);
  // The fixed part is optional, so the ASSERT_TRUE below has to come before the fixed fields are
  // dereferenced.
  const host::VersionInfo info = host::parseVersionInfo(version->bytes);
  ASSERT_TRUE(info.fixed.has_value());
  EXPECT_EQ(info.fixed->fileVersion, (std::array<std::uint16_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(info.fixed->productVersion, (std::array<std::uint16_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(info.fixed->fileType, 2u);
  ASSERT_EQ(info.tables.size(), 1u);
  // The key is the single translation pair checked at the end, written as eight hex digits: 0x0409
  // followed by 1200, which is 0x04b0.
  EXPECT_EQ(info.tables[0].key, "040904b0");
  // The table is copied into a map so that operator[] yields an empty string for a missing key.
  // For duplicate keys, the map keeps the first one.
  std::map<std::string, std::string> strings(info.tables[0].strings.begin(),
                                             info.tables[0].strings.end());
  EXPECT_EQ(strings["FileDescription"], "Adobe Illustrator CC 2013 Plug-in");
  EXPECT_EQ(strings["FileVersion"], "1.0.0");
  EXPECT_EQ(strings["ProductVersion"], "1.0.0");
  EXPECT_EQ(strings["InternalName"], "Tolvenrade");
  EXPECT_EQ(strings["ProductName"], "Tolvenrade");
  EXPECT_EQ(strings["OriginalFilename"], "Tolvenrade.aip");
  // A missing key is inserted as empty, so an absent string and an empty one both fail, and the
  // key is printed with the failure.
  for (const char* key : {"CompanyName", "LegalCopyright", "Copyright"}) {
    EXPECT_FALSE(strings[key].empty()) << key;
  }
  EXPECT_EQ(info.translations,
            (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0x0409, 1200}}));
}

TEST(LibraryFile, CarriesTheLogoAsPngUnderItsResourceId) {
  const auto resources = host::readResources(kLibrary);
  const host::Resource* logo = host::findResource(resources, "PNGI", 16500, 1033);
  ASSERT_NE(logo, nullptr);
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // At least 24 bytes are needed because word(20) reads bytes 20 to 23.
  ASSERT_GE(logo->bytes.size(), 24u);
  EXPECT_EQ(std::vector<std::uint8_t>(logo->bytes.begin(), logo->bytes.begin() + 8), signature);
  // The header's width and height, big-endian: the About box lays the logo out as 300 x 104.
  const auto word = [&](std::size_t at) {
    // The four bytes are read big-endian. For example, 00 00 01 2C gives 256 + 44 = 300, and 00 00
    // 00 68 gives 104.
    return (logo->bytes[at] << 24) | (logo->bytes[at + 1] << 16) | (logo->bytes[at + 2] << 8) |
           logo->bytes[at + 3];
  };
  EXPECT_EQ(word(16), 300);
  EXPECT_EQ(word(20), 104);
}

TEST(LibraryFile, ExportsTheEntryPointAlone) {
  // With -D and --defined-only, nm lists only the dynamic symbols the library itself defines, not
  // the ones it imports. The single quotes keep a path with spaces as one argument.
  const std::string command = "nm -D --defined-only '" + kLibrary + "'";
  // The pclose deleter closes the pipe on every exit from the test, including an early return from
  // a failed ASSERT.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> exported;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), pipe.get())) {
    std::string text(line.data());
    // The symbol name is the last field of the line. For "0000000000001139 T PluginMain\n" it is
    // the text after the final space, with the newline cut off.
    const auto last = text.find_last_of(' ');
    exported.push_back(text.substr(last + 1, text.find('\n') - last - 1));
  }
  // The comparison is exact, so any second defined symbol fails the test, not just a missing
  // PluginMain.
  EXPECT_EQ(exported, std::vector<std::string>{"PluginMain"});
}

TEST(LibraryFile, IsNamedForTheHost) {
  EXPECT_EQ(kLibrary.substr(kLibrary.find_last_of('/') + 1), "Tolvenrade.aip");
}

}  // namespace
