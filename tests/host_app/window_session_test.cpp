// plugin-host playing sessions with dialogs and alerts: scripts, the
// terminal, one go, and the options for the screen, versions, browser,
// network and snapshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "plugin_host_run.hpp"
#include "test_support.hpp"

namespace {

using hosttest::HostRun;
using hosttest::plugInHost;
using hosttest::readFile;
using hosttest::TempDir;

// Drives the plugin-host program end to end through plugInHost, which runs it in a temporary
// directory with the given arguments and optional terminal input and returns its exit code,
// standard output and standard error in a HostRun. Each test feeds the fixture plug-in a script,
// terminal lines or a one-go command line. It then matches whole lines of the host's report, the
// plug-in's own log lines on standard error, snapshot files and transcript events. The
// parameterised suite at the end checks that each malformed option stops the run with exit code 2
// and a message that starts with the program name.
bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The script clicks the field, which puts the caret after its 7, and types 5, so the plug-in logs
// field 75. The alert the dialog then shows is answered with ok before Close ends the dialog.
TEST(WindowSession, AScriptAnswersTheDialogAndSnapshotsShowIt) {
  TempDir dir;
  const std::string script = dir.write("s.txt", R"(load
choose "Show Dialog"
click field
type "5"
click Alert
ok
click Close
)");
  const HostRun run =
      plugInHost(dir, {"--script", script, "--plugin", FIXTURE_ALPHA_PATH, "--screen", "1366x768",
                       "--snapshots", dir.file("shots"), "--transcript", dir.file("t.jsonl")});
  ASSERT_EQ(run.code, 0) << run.err;
  // The 240x150 is the client size, while 562,294 is the frame's corner. On a 1366x768 screen the
  // 242x181 frame sits at (1366-242)/2 = 562 and (768-181)/2 = 293.5, rounded up to 294, and the
  // transcript's y must repeat that.
  EXPECT_TRUE(has(run.out, "window \"Fixture Dialog\" (240x150 at 562,294)\n")) << run.out;
  EXPECT_TRUE(has(run.out, "  #3 field \"7\" at 10,55 60x23\n")) << run.out;
  EXPECT_TRUE(has(run.out, "  #7 button \"Close\" default at 160,120 70x21\n")) << run.out;
  EXPECT_TRUE(has(run.out, "alert \"Adobe Illustrator\": Fixture alert from the dialog [OK]\n"))
      << run.out;
  EXPECT_TRUE(has(run.out, "closed \"Fixture Dialog\" (ended by the plug-in)\n")) << run.out;
  EXPECT_TRUE(has(run.err, "[FixtureAlpha] dialog closed: 0, field 75")) << run.err;
  // Snapshots are numbered in the order windows are shown and named after the window's title, so
  // the dialog comes first and the alert it raised comes second.
  EXPECT_TRUE(std::filesystem::exists(dir.file("shots/001-Fixture Dialog.svg")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("shots/002-Adobe Illustrator.svg")));
  // Only window-shown events are checked; every other transcript event passes through untested.
  for (const auto& e : hosttest::parseJsonLines(readFile(dir.file("t.jsonl")))) {
    if (e.text("event") == "window shown") {
      EXPECT_EQ(e.integer("y"), 294);
    }
  }
}

// With no script and no terminal, the host answers each window itself: OK for an alert and Escape
// for a dialog. The plug-in still sees its alert return 0.
TEST(WindowSession, OneGoAnswersWhatThePlugInShows) {
  TempDir dir;
  const std::string in = dir.write(
      "in.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><path d="M0 0 L1 1" stroke="black"/></svg>)");
  const HostRun run = plugInHost(dir, {in, "--plugin", FIXTURE_ALPHA_PATH, "--choose", "Show Alert",
                                       "--choose", "Show Dialog"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(has(run.out,
                  "answered by the host: OK to the alert \"Adobe Illustrator\" (plugin-host runs "
                  "in one go, without user input)\n"))
      << run.out;
  EXPECT_TRUE(has(run.out, "answered by the host: Escape to \"Fixture Dialog\""));
  EXPECT_TRUE(has(run.err, "[FixtureAlpha] alert returned 0")) << run.err;
}

TEST(WindowSession, TheTerminalAnswersAtAPromptNamingTheWindow) {
  TempDir dir;
  const std::string input = dir.write("in.txt", R"(load
choose "Show Dialog"
click "Nope"
click field
type "5"
click Close
choose "Show Alert"
quitting
)");
  // Terminal lines arrive through the third argument as standard input. The prompt names the
  // window in front, and a click on an unknown name is reported on standard error without ending
  // the dialog.
  const HostRun run = plugInHost(dir, {"--interactive", "--plugin", FIXTURE_ALPHA_PATH}, input);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(has(run.out, "plugin-host [Fixture Dialog]> ")) << run.out;
  EXPECT_TRUE(has(run.out, "plugin-host [Adobe Illustrator alert]> ")) << run.out;
  EXPECT_TRUE(has(run.err, "error: click: no button, check box or field \"Nope\"")) << run.err;
  EXPECT_TRUE(has(run.err, "[FixtureAlpha] dialog closed: 0, field 75")) << run.err;
  // The last line arrives while the alert's prompt is showing, and the host is expected to report
  // it as what the user went on to rather than as an answer.
  EXPECT_TRUE(has(run.out, "(the user went on to: quitting)")) << run.out;
}

TEST(WindowSession, WithoutABrowserNoUrlOpens) {
  TempDir dir;
  const std::string script = dir.write("s.txt", "load\nchoose \"Open Site\"\n");
  HostRun run = plugInHost(dir, {"--script", script, "--plugin", FIXTURE_ALPHA_PATH});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(has(run.out, "url opened: http://fixture.example/site\n")) << run.out;
  // The same script runs a second time. By default the opened URL is reported; with --browser none
  // the report has no such line, while the plug-in logs browser 0.
  run = plugInHost(dir, {"--script", script, "--plugin", FIXTURE_ALPHA_PATH, "--browser", "none"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(has(run.out, "url opened")) << run.out;
  EXPECT_TRUE(has(run.err, "[FixtureAlpha] browser 0, openUrl")) << run.err;
}

// One malformed command line: a label that becomes the test name, the arguments with {script} and
// {notes} placeholders, and the text expected after the program-name prefix on standard error.
struct BadOption {
  const char* label;
  std::vector<std::string> args;
  std::string expected;
};

void PrintTo(const BadOption& c, std::ostream* os) {
  *os << c.label;
}

class HostOptionErrors : public testing::TestWithParam<BadOption> {};

TEST_P(HostOptionErrors, AreUsageErrors) {
  TempDir dir;
  const std::string script = dir.write("s.txt", "load\n");
  // The file exists but holds no certificate, so --trust fails on the file's content rather than
  // on a missing path.
  dir.write("notes.txt", "no certificate here");
  std::vector<std::string> args;
  // Placeholders become paths inside this run's temporary directory, which only exists once
  // TempDir is made. Copying each argument by value leaves the shared parameter untouched.
  for (std::string a : GetParam().args) {
    if (a == "{script}") a = script;
    if (a == "{notes}") a = dir.file("notes.txt");
    args.push_back(a);
  }
  const HostRun run = plugInHost(dir, args);
  // Exit code 2 marks a usage error, distinct from the 0 of a finished session.
  EXPECT_EQ(run.code, 2) << run.out << run.err;
  EXPECT_TRUE(has(run.err, "plugin-host: " + GetParam().expected)) << run.err;
}

// The resolve case passes one good value before the bad one, so a later occurrence is still
// checked. The snapshots case gives --resources but no --script, so there is no session to
// snapshot.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostOptionErrors,
    testing::Values(
        BadOption{"screen", {"--script", "{script}", "--screen", "0x768"}, "--screen: expected"},
        BadOption{"host_version",
                  {"--script", "{script}", "--host-version", "21"},
                  "--host-version: expected a version MAJOR.MINOR.REVISION"},
        BadOption{"os_version",
                  {"--script", "{script}", "--os-version", "ten"},
                  "--os-version: expected"},
        BadOption{"browser",
                  {"--script", "{script}", "--browser", "firefox"},
                  "--browser: expected none or default"},
        BadOption{"resolve",
                  {"--script", "{script}", "--resolve", "example.com:443:127.0.0.1", "--resolve",
                   "example.com:443"},
                  "--resolve: expected HOST:PORT:ADDRESS"},
        BadOption{
            "trust", {"--script", "{script}", "--trust", "{notes}"}, "--trust: the trust file"},
        BadOption{"snapshots_without_session",
                  {"--resources", "x.aip", "--snapshots", "shots"},
                  "--snapshots needs a session"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
