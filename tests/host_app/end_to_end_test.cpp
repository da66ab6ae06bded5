/*
 * Runs the plug-in host program through plugInHost in a temporary folder and checks what it
 * reports. The checks cover stdout report lines, the exit code, the single "plugin-host: " line on
 * stderr, the files left behind and the order of events in the JSON-lines transcript. One full run
 * loads a fixture plug-in, selects everything, chooses a menu item and saves. A second run shows
 * that nothing is written without --save. A parameterised table drives the failing command lines.
 * The last test lists and dumps a library's resources.
 */
#include <gtest/gtest.h>

#include "host/svg/svg.hpp"
#include "plugin_host_run.hpp"
#include "test_support.hpp"

namespace {

using hosttest::readFile;
using hosttest::TempDir;

using hosttest::HostRun;
using hosttest::plugInHost;

// The shared input drawing, with two open paths. Tests also compare the input file byte for byte
// against this text, to show it was never rewritten.
const char* const kTwoPaths = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">
  <path id="p1" d="M0 10 L20 10" stroke="black" fill="none"/>
  <path id="p2" d="M0 30 C10 20 20 40 30 30" stroke="red" fill="none"/>
</svg>
)";

// Counts only art whose kind is Path, over every item allArt returns. This lets the saved file be
// checked as the two read paths plus the two the menu item reports creating.
std::size_t paths(const host::Document& document) {
  std::size_t n = 0;
  for (const host::Art* art : document.allArt()) n += art->kind == host::ArtKind::Path ? 1 : 0;
  return n;
}

TEST(PluginHost, DoesTheWholeJobInOneGo) {
  TempDir dir;
  const std::string in = dir.write("in.svg", kTwoPaths);
  const std::string out = dir.file("out.svg");
  // Options that take one value each leave the document to the positional argument.
  const HostRun run =
      plugInHost(dir, {"--plugin", FIXTURE_ALPHA_PATH, "--select", "all", "--modifiers", "shift",
                       "--choose", "Object > Path > Mark Ends", "--save", out, "--transcript",
                       dir.file("events.jsonl"), in});
  // ASSERT stops the test here, so the line checks below never run against a failed run; stderr is
  // printed to explain the failure.
  ASSERT_EQ(run.code, 0) << run.err;
  // Each expected line only has to appear somewhere in stdout; the order of events is checked
  // through the transcript instead.
  for (const std::string& line : std::vector<std::string>{
           "loaded " FIXTURE_ALPHA_PATH " (FixtureAlpha, now \"Alpha\")\n",
           "application started (1 plug-in notified)\n", "opened " + in + " (2 paths)\n",
           std::string("selected 2 objects\n"), std::string("modifier keys: shift\n"),
           std::string("chose Object > Path > Mark Ends\n"),
           std::string("application quitting (1 plug-in notified)\n"),
           std::string("unloaded Alpha\n"), "saved " + out + " (4 paths, 2 created)\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;

  // Saving goes to the separate out path, so the input must come back exactly as written.
  EXPECT_EQ(readFile(in), kTwoPaths);
  EXPECT_EQ(paths(host::readSvg(out)), 4u);

  // Keeps only these six event names, so other transcript events can come and go without breaking
  // the order check.
  std::vector<std::string> order;
  for (const auto& e : hosttest::parseJsonLines(readFile(dir.file("events.jsonl")))) {
    const std::string event = e.text("event");
    if (event == "plugin loaded" || event == "notification sent" || event == "document opened" ||
        event == "menu choice" || event == "plugin unloaded" || event == "document saved")
      order.push_back(event);
  }
  // "notification sent" appears twice, once at start and once at quitting, and "document saved"
  // comes only after the plug-in is unloaded.
  EXPECT_EQ(order, (std::vector<std::string>{"plugin loaded", "notification sent",
                                             "document opened", "menu choice", "notification sent",
                                             "plugin unloaded", "document saved"}));
}

TEST(PluginHost, WritesNothingWithoutSave) {
  TempDir dir;
  const std::string in = dir.write("in.svg", kTwoPaths);
  // Here the document comes first and --choose gets only the item's last part; the run still
  // succeeds.
  const HostRun run =
      plugInHost(dir, {in, "--plugin", FIXTURE_ALPHA_PATH, "--choose", "Mark Ends"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("not saved (no --save given)"), std::string::npos) << run.out;
  EXPECT_EQ(readFile(in), kTwoPaths);
}

// One failing command line and the exit code it must give. The cases use 2 for bad command lines
// and 1 for errors met while working.
struct Failure {
  const char* label;
  std::vector<std::string> args;  // "{dir}" stands for the test's folder
  int code;
  std::string expected;  // part of the one line on stderr
};

// Makes gtest print the case's label instead of dumping the whole struct.
void PrintTo(const Failure& c, std::ostream* os) {
  *os << c.label;
}

class PluginHostFailures : public testing::TestWithParam<Failure> {};

TEST_P(PluginHostFailures, EndWithOneClearLine) {
  TempDir dir;
  dir.write("in.svg", kTwoPaths);
  // The file is cut off inside a path element, so reading it fails.
  dir.write("bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0\"");
  // The second line chooses an item no plug-in offers, which gives the "script.txt:2" message.
  dir.write("script.txt", "load\nchoose \"Nothing Here\"\n");
  std::vector<std::string> args;
  for (std::string a : GetParam().args) {
    // Replaces only the first "{dir}" in each argument with dir.file(""), so "{dir}in.svg" names
    // the file written above.
    if (const auto at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir.file(""));
    args.push_back(a);
  }
  const HostRun run = plugInHost(dir, args);
  EXPECT_EQ(run.code, GetParam().code) << run.out << run.err;
  // Plug-ins may have written debug lines; the host's own error is one line.
  bool found = false;
  std::istringstream lines(run.err);
  // rfind(..., 0) == 0 is a prefix test: a line counts only if it starts with the host's own
  // prefix and contains the expected text.
  for (std::string line; std::getline(lines, line);)
    found = found || (line.rfind("plugin-host: ", 0) == 0 &&
                      line.find(GetParam().expected) != std::string::npos);
  EXPECT_TRUE(found) << run.err;
  // No failing run may leave out.svg behind, including the cases that passed --save.
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.svg")));
}

// The name generator gives each instance its label, which must be unique and a valid test-name
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, PluginHostFailures,
    testing::Values(
        Failure{"nothing_to_do", {}, 2, "nothing to do"},
        Failure{"unknown_option", {"--frobnicate"}, 2, "--frobnicate"},
        Failure{"two_modes", {"{dir}in.svg", "--interactive"}, 2, "cannot be combined"},
        Failure{"missing_document", {"{dir}none.svg"}, 2, "none.svg does not exist"},
        Failure{"bad_selection", {"{dir}in.svg", "--select", "p1"}, 2, "got \"p1\""},
        Failure{"bad_modifiers", {"{dir}in.svg", "--modifiers", "cmd"}, 2, "--modifiers"},
        Failure{"save_without_document",
                {"--script", "{dir}script.txt", "--save", "x"},
                2,
                "--save needs a document"},
        Failure{"dump_type",
                {"--dump-resource", "PIP", "16000", VARIANT_LOADABLE},
                2,
                "four characters"},
        Failure{"refused_library",
                {"{dir}in.svg", "--plugin", VARIANT_WRONG_VERSION, "--save", "{dir}out.svg"},
                1,
                VARIANT_WRONG_VERSION ": property list gives interface version 3 (expected 2)"},
        Failure{"bad_svg",
                {"{dir}bad.svg", "--plugin", FIXTURE_ALPHA_PATH, "--save", "{dir}out.svg"},
                1,
                "bad.svg"},
        Failure{"script_error",
                {"--script", "{dir}script.txt", "--plugin", FIXTURE_ALPHA_PATH},
                1,
                "script.txt:2: no menu item \"Nothing Here\""},
        Failure{"no_such_resource",
                {"--dump-resource", "PIPL", "1", VARIANT_LOADABLE},
                1,
                "no resource \"PIPL\" 1"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(PluginHost, ListsAndDumpsResources) {
  TempDir dir;
  HostRun run = plugInHost(dir, {"--resources", VARIANT_LOADABLE});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("ADBE wx86 id 0: \"PluginMain\""), std::string::npos) << run.out;
  run = plugInHost(dir, {"--dump-resource", "PNGI", "16500", VARIANT_LOADABLE});
  ASSERT_EQ(run.code, 0) << run.err;
  // The dump writes the resource's raw bytes with nothing added, so stdout equals them exactly.
  EXPECT_EQ(run.out, "\x89PNG");
}

}  // namespace
