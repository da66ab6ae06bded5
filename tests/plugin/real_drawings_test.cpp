// Real drawings of different editors (public domain, see drawings/README.md)
// through plugin-host: saved as read when nothing is selected, and with
// arrowheads added, rendered before and after, differing only where they are.
// One test per drawing, so that they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "drawing_check.hpp"
#include "host_run.hpp"
#include "row_name.hpp"
#include "temp_files.hpp"

namespace {

namespace fs = std::filesystem;

// The arrowheads each drawing gets, one per open stroked path; a drawing not
// named here has none (its paths are closed, unstroked or filled shapes).
const std::map<std::string, int>& arrowheadsByDrawing() {
  static const std::map<std::string, int> counts{
      {"animals-seal_sek_.svg", 11},
      {"computer-icons-flat-theme-action-bar3.svg", 2},
      {"computer-icons-flat-theme-action-border_remove.svg", 6},
      {"computer-icons-flat-theme-action-launch.svg", 1},
      {"computer-icons-flat-theme-action-pen_width1.svg", 1},
      {"computer-icons-flat-theme-action-text_center.svg", 4},
      {"computer-icons-lemon-theme-actions-exec.svg", 6},
      {"computer-icons-lemon-theme-apps-kfm_home.svg", 2},
  };
  return counts;
}

struct Drawing {
  std::string name;  // the file's stem, as a test name
  fs::path file;
  int arrowheads = 0;
};

std::vector<Drawing> drawings() {
  std::vector<Drawing> found;
  for (const auto& entry : fs::directory_iterator(DRAWINGS_DIR)) {
    if (entry.path().extension() != ".svg") continue;
    Drawing d;
    d.file = entry.path();
    d.name = d.file.stem().string();
    std::replace_if(
        d.name.begin(), d.name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    const auto known = arrowheadsByDrawing().find(d.file.filename().string());
    if (known != arrowheadsByDrawing().end()) d.arrowheads = known->second;
    found.push_back(d);
  }
  std::sort(found.begin(), found.end(),
            [](const Drawing& a, const Drawing& b) { return a.file < b.file; });
  return found;
}

TEST(RealDrawingsCollection, HoldsManyDrawingsAndEveryOneNamedForItsArrowheads) {
  ASSERT_GE(drawings().size(), 25u);
  int arrowheads = 0;
  for (const auto& [file, count] : arrowheadsByDrawing()) {
    EXPECT_TRUE(fs::exists(fs::path(DRAWINGS_DIR) / file)) << file;
    arrowheads += count;
  }
  EXPECT_GT(arrowheads, 20);
}

class RealDrawings : public ::testing::TestWithParam<Drawing> {};

TEST_P(RealDrawings, RoundTripAndRenderAsBeforePlusTheArrowheads) {
  ASSERT_TRUE(fs::exists("/usr/bin/rsvg-convert")) << "rsvg-convert (librsvg2-bin) is needed";
  hosttest::TempDir dir;
  fs::create_directories(dir.file("appdata"));
  const drawing_check::Tools tools{
      PLUGIN_HOST_PATH,
      {"--appdata", dir.file("appdata"), "--resolve", plugin_test::kMakerServerOnLoopback}};
  const auto o = drawing_check::check(tools, GetParam().file, dir.file("work"));
  EXPECT_TRUE(o.opened) << o.refusal << o.detail;
  EXPECT_TRUE(o.sameBytes);
  EXPECT_TRUE(o.onlyAdditions) << o.detail;
  EXPECT_EQ(o.pixels, drawing_check::Outcome::Pixels::Passed) << o.detail;
  EXPECT_EQ(o.arrowheads, GetParam().arrowheads);
}

INSTANTIATE_TEST_SUITE_P(Drawings, RealDrawings, ::testing::ValuesIn(drawings()),
                         test_common::RowName());

}  // namespace
