// Whole user sessions of plugin-host with the built plug-in library.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/svg/svg.hpp"
#include "host_run.hpp"
#include "json_check.hpp"
#include "temp_files.hpp"

namespace {

using hosttest::readFile;
using hosttest::TempDir;
using plugin_test::HostRun;
using plugin_test::pluginHost;

// Every path has an id, so art without an id after a session is new. "right" and "up" are open and
// stroked, "box" is closed and filled, and "note" is text.
const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <path id="right" d="M10 10 L60 10" stroke="black" fill="none"/>
  <path id="box" d="M10 30 h20 v20 h-20 Z" stroke="black" fill="yellow"/>
  <path id="up" d="M80 90 L80 40" stroke="blue" stroke-width="4" fill="none"/>
  <text id="note" x="10" y="95">note</text>
</svg>
)";

// at() throws std::out_of_range for an event without an "event" string, which ends the test with
// an exception.
std::vector<std::string> eventNames(const std::vector<hosttest::JsonObject>& events) {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e.strings.at("event"));
  return names;
}

TEST(PluginSession, AScriptedSessionAddsArrowheadsAndRecordsWhatTheHostSaw) {
  TempDir dir;
  const std::string in = dir.write("in.svg", kDrawing);
  const std::string out = dir.file("out.svg");
  // The first choose names the item by its menu path and acts on everything selected. After shift
  // is set and "up" and "note" are selected, the second choose names the item by its text alone.
  const std::string script = dir.write("session.txt",
                                       "# a whole session\n"
                                       "load\n"
                                       "started\n"
                                       "open " +
                                           in +
                                           "\n"
                                           "select all\n"
                                           "choose \"Object > Path > Add Arrowhead\"\n"
                                           "modifiers shift\n"
                                           "select #up #note\n"
                                           "choose \"Add Arrowhead\"\n"
                                           "quitting\n"
                                           "unload\n"
                                           "save " +
                                           out + "\n");
  const HostRun run = pluginHost(dir, {"--script", script, "--transcript", dir.file("t.jsonl")});
  ASSERT_EQ(run.code, 0) << run.err;

  const host::Document saved = host::readSvg(out);
  std::vector<const host::Art*> arrowheads;
  for (const host::Art* art : saved.allArt()) {
    // The source drawing gives every path an id, so paths with an empty id are the ones the
    // plug-in created.
    if (art->kind == host::ArtKind::Path && art->id.empty()) arrowheads.push_back(art);
  }
  // "right" and "up" the first time, the reversed "up" the second time.
  ASSERT_EQ(arrowheads.size(), 3u);
  const host::Art* up = saved.findById("up");
  ASSERT_NE(up, nullptr);
  // "up" was drawn from y 90 to y 40. Expecting -40 as its first y means the former end point now
  // comes first.
  EXPECT_EQ(up->segments.front().p.y, -40) << "up stays reversed: it now starts at the top";
  const host::Art* box = saved.findById("box");
  // "box" was selected by "select all". It must lose its selection, while "note" keeps its own.
  EXPECT_EQ(box->attributes & host::kSelected, 0) << "a closed path loses its selection";
  EXPECT_NE(saved.findById("note")->attributes & host::kSelected, 0);

  const auto events = hosttest::parseJsonLines(readFile(dir.file("t.jsonl")));
  const auto names = eventNames(events);
  // at() returns names.size() for an absent name, so the ASSERT_LT checks below mean "present".
  // They must come first, because every ordering check would otherwise compare against the size.
  const auto at = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  ASSERT_LT(at("plugin loaded"), names.size());
  ASSERT_LT(at("plugin named"), names.size());
  EXPECT_LT(at("plugin loaded"), at("plugin named"));
  EXPECT_LT(at("plugin named"), at("menu item added"));
  // Exactly one "art created" event is expected per arrowhead found in the saved file.
  EXPECT_EQ(std::count(names.begin(), names.end(), "art created"), 3);
  for (const auto& e : events) {
    if (e.strings.at("event") == "plugin named") {
      EXPECT_EQ(e.text("name"), "Tolvenrade");
    }
    if (e.strings.at("event") == "plugin loaded") {
      EXPECT_EQ(e.text("name"), "TolvenradePlugin");
    }
    // Only the item whose text is "Add Arrowhead" is checked. Any other menu item added in the
    // session is skipped.
    if (e.strings.at("event") == "menu item added" && e.text("text") == "Add Arrowhead") {
      EXPECT_EQ(e.text("item"), "Objects Paths Popup Add Arrowhead");
      EXPECT_EQ(e.text("path"), "Object > Path > Add Arrowhead");
    }
  }
  EXPECT_EQ(std::count(names.begin(), names.end(), "notifier registered"), 4);
  EXPECT_LT(at("document saved"), names.size());
}

TEST(PluginSession, TheOneGoCommandLineLeavesTheInputUntouched) {
  TempDir dir;
  const std::string in = dir.write("in.svg", kDrawing);
  // The input file comes first as a plain argument. It is followed by the selection, the command
  // chosen by item text, and the output path, all in one run without a script.
  const HostRun run = pluginHost(
      dir, {in, "--select", "all", "--choose", "Add Arrowhead", "--save", dir.file("out.svg")});
  ASSERT_EQ(run.code, 0) << run.err;
  // The input must be unchanged byte for byte, because the result goes only to the --save path.
  EXPECT_EQ(readFile(in), kDrawing);
  std::size_t created = 0;
  const host::Document saved = host::readSvg(dir.file("out.svg"));
  for (const host::Art* art : saved.allArt()) {
    created += art->kind == host::ArtKind::Path && art->id.empty() ? 1 : 0;
  }
  // The two created paths are the arrowheads of "right" and "up". The closed "box" gets none.
  EXPECT_EQ(created, 2u);
}

TEST(PluginSession, BadInputIsRefusedWithAMessageThatSaysWhereAndWhat) {
  TempDir dir;
  const std::string bad = dir.write("bad.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg">
  <path id="odd" transform="spin(3)" d="M0 0 L 5 5" stroke="black"/></svg>)x");
  // run is not const because the same variable is reused by the next two runs.
  HostRun run = pluginHost(dir, {bad, "--save", dir.file("out.svg")});
  EXPECT_NE(run.code, 0);
  EXPECT_NE(run.err.find("bad.svg"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("<path id=\"odd\">: bad transform \"spin(3)\": unknown transform spin"),
            std::string::npos)
      << run.err;
  // A refused input must not produce any output file.
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.svg")));

  // Path data that goes wrong is drawn up to there, as renderers draw it, and said.
  const std::string cut = dir.write("cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <path id="odd" d="M0 0 L 5 5 X 5 5" stroke="black"/></svg>)");
  // This run still exits with 0, and its note goes to standard output, not standard error. In "M0
  // 0 L 5 5 X 5 5", the 'X' is at 0-based index 11, which is character 12 when counted from 1.
  run = pluginHost(dir, {cut, "--save", dir.file("out.svg")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("kept as it is: " + cut +
                         ": <path id=\"odd\">: d is drawn up to its error, as renderers draw it: "
                         "unknown command 'X' in d at character 12 of d"),
            std::string::npos)
      << run.out;

  const std::string script = dir.write("s.txt", "load\nstarted\nchoose \"Add Arrowhead\" now\n");
  run = pluginHost(dir, {"--script", script});
  EXPECT_NE(run.code, 0);
  EXPECT_NE(run.err.find(":3"), std::string::npos) << "names the line: " << run.err;
}

}  // namespace
