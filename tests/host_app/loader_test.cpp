/*
 * Tests how plug-in libraries are opened and how their embedded resource tables are read.
 * openPluginLibrary must either return a library with its properties and a callable entry point,
 * or throw LoadError with a message that begins with the path. A parameterised table lists one
 * broken variant library per refusal. Further tests cover non-ELF and truncated files, reading and
 * listing the resources, dumping one resource, and parsing a raw table directly.
 */
#include <gtest/gtest.h>

#include "host/loader/plugin_library.hpp"
#include "host/loader/resource_listing.hpp"
#include "host/loader/resource_table.hpp"
#include "test_support.hpp"

namespace {

using hosttest::TempDir;

// label names the generated test, and expected is matched as a substring, not the whole message.
struct Refusal {
  const char* label;
  std::string path;
  std::string expected;  // part of the message after "<path>: "
};

void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.label;
}

class LoaderRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(LoaderRefusal, NamesTheFileAndWhatIsWrong) {
  const Refusal& r = GetParam();
  try {
    host::openPluginLibrary(r.path);
    // Reaching this line means the broken file loaded, which is itself the failure.
    FAIL() << "loaded " << r.path;
  } catch (const host::LoadError& e) {
    const std::string message = e.what();
    // rfind with position 0 checks that the message starts with the path followed by ": ".
    EXPECT_EQ(message.rfind(r.path + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(r.expected), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, LoaderRefusal,
    testing::Values(
        Refusal{"no_section", VARIANT_NO_SECTION,
                "no resource table (no ELF section \"hdi_resources\")"},
        Refusal{"no_pipl", VARIANT_NO_PIPL,
                "no property list (resource \"PIPL\" 16000, language 1033)"},
        Refusal{"wrong_kind", VARIANT_WRONG_KIND,
                "property list gives plug-in kind \"8BFM\" (expected \"SPEA\")"},
        Refusal{"wrong_version", VARIANT_WRONG_VERSION,
                "property list gives interface version 3 (expected 2)"},
        Refusal{"no_entry_name", VARIANT_NO_ENTRY_NAME,
                "property list has no entry-point name (\"wx86\")"},
        Refusal{"entry_absent", VARIANT_ENTRY_ABSENT,
                "entry point \"MissingMain\" named by the property list is not exported"},
        Refusal{"truncated", VARIANT_TRUNCATED, "resource table (9 entries) is truncated"},
        Refusal{"missing_file", "/nonexistent/dir/Nothing.aip",
                "cannot open: No such file or directory"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(Loader, RefusesAFileThatIsNoElfImage) {
  TempDir dir;
  const std::string path = dir.write("text.aip", "just some text, long enough to look at\n");
  // The inner catch checks the exact message, then rethrows so EXPECT_THROW still sees a
  // LoadError.
  EXPECT_THROW(
      {
        try {
          host::openPluginLibrary(path);
        } catch (const host::LoadError& e) {
          EXPECT_EQ(std::string(e.what()), path + ": not an ELF file");
          throw;
        }
      },
      host::LoadError);
}

TEST(Loader, RefusesAnElfImageCutShort) {
  // The section headers sit at the end of the file, so half a library has none.
  TempDir dir;
  const std::string whole = hosttest::readFile(VARIANT_LOADABLE);
  // Keeps the first half of a loadable library's bytes.
  const std::string path = dir.write("half.aip", whole.substr(0, whole.size() / 2));
  try {
    host::readResources(path);
    FAIL() << "read a cut library";
  } catch (const host::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("truncated"), std::string::npos) << e.what();
  }
}

TEST(Loader, LoadsALibraryWhosePropertyListHasMoreThanItNeeds) {
  const host::PluginLibrary library = host::openPluginLibrary(VARIANT_LOADABLE);
  EXPECT_EQ(library.properties.kind, "SPEA");
  EXPECT_EQ(library.properties.interfaceVersion, 2u);
  EXPECT_EQ(library.properties.entryName, "PluginMain");
  EXPECT_EQ(library.properties.name, "VariantOk");
  ASSERT_NE(library.entry, nullptr);
  // The entry point is really called here, and this fixture returns 0 for these arguments.
  EXPECT_EQ(library.entry("SP Access", "Reload", nullptr), 0);
}

TEST(Loader, ReadsEveryResourceOfTheTable) {
  const auto resources = host::readResources(VARIANT_LOADABLE);
  // Resources come back in table order, which is why the indices are fixed.
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0].type, "PNGI");
  EXPECT_EQ(resources[0].id, 16500u);
  EXPECT_EQ(std::string(resources[0].bytes.begin(), resources[0].bytes.end()), "\x89PNG");
  EXPECT_EQ(resources[1].type, "PIPL");
  EXPECT_EQ(resources[1].language, 1033u);
}

TEST(Loader, ListsAndDumpsResources) {
  std::ostringstream listing;
  host::listResources(VARIANT_LOADABLE, listing);
  const std::string text = listing.str();
  EXPECT_NE(text.find("2 resources"), std::string::npos) << text;
  EXPECT_NE(text.find("PIPL 16000 language 1033"), std::string::npos) << text;
  EXPECT_NE(text.find("ADBE kind id 0: \"SPEA\""), std::string::npos) << text;
  EXPECT_NE(text.find("ADBE pinm id 0: \"VariantOk\""), std::string::npos) << text;

  std::ostringstream dump;
  host::dumpResource(VARIANT_LOADABLE, "PNGI", 16500, dump);
  EXPECT_EQ(dump.str(), "\x89PNG");
  // Asking for an id the table lacks throws instead of writing nothing.
  EXPECT_THROW(host::dumpResource(VARIANT_LOADABLE, "PNGI", 1, dump), host::LoadError);
}

TEST(ResourceTable, RejectsEntriesThatPointOutsideTheTable) {
  // A hand-built table with one entry whose data extends past the end of the bytes given.
  std::vector<std::uint8_t> table = {'H', 'D', 'I', 'R', 'E', 'S',  '0',  '1', 1, 0,    0,
                                     0,   'P', 'I', 'P', 'L', 0x80, 0x3e, 0,   0, 0x09, 0x04,
                                     0,   0,   32,  0,   0,   0,    8,    0,   0, 0};
  table.resize(36);  // four of the eight data bytes
  EXPECT_THROW(host::parseResourceTable(table), host::LoadError);
  // Once all eight data bytes are present, the same table parses and the entry holds exactly those
  // bytes.
  table.resize(40);
  EXPECT_EQ(host::parseResourceTable(table).at(0).bytes.size(), 8u);
  // Changing one of the leading signature characters makes the whole table refused.
  table[3] = 'X';
  EXPECT_THROW(host::parseResourceTable(table), host::LoadError);
}

}  // namespace
