// Real drawings of different editors (public domain, see drawings/README.md)
// through plugin-host: saved as read when nothing is selected, and with
// arrowheads added, rendered before and after, differing only where they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "drawing_check.hpp"
#include "host_run.hpp"
#include "temp_files.hpp"

namespace {

namespace fs = std::filesystem;

TEST(RealDrawings, RoundTripAndRenderAsBeforePlusTheArrowheads) {
  ASSERT_TRUE(fs::exists("/usr/bin/rsvg-convert")) << "rsvg-convert (librsvg2-bin) is needed";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DRAWINGS_DIR))
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 25u);
  hosttest::TempDir dir;
  fs::create_directories(dir.file("appdata"));
  const drawing_check::Tools tools{
      PLUGIN_HOST_PATH,
      {"--appdata", dir.file("appdata"), "--resolve", plugin_test::kMakerServerOnLoopback}};
  int arrowheads = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto o = drawing_check::check(tools, file, dir.file("work"));
    EXPECT_TRUE(o.opened) << o.refusal << o.detail;
    EXPECT_TRUE(o.sameBytes);
    EXPECT_TRUE(o.onlyAdditions) << o.detail;
    EXPECT_EQ(o.pixels, drawing_check::Outcome::Pixels::Passed) << o.detail;
    arrowheads += o.arrowheads;
  }
  EXPECT_GT(arrowheads, 20);
}

}  // namespace
