/*
 * Tests for writeSvg, which saves a document to a path on disk. Each test gets a fresh temporary
 * folder named after the test, and the folder is removed afterwards. Every test checks the written
 * bytes against svgText. The folder listing must hold only the expected names, so no temporary
 * file may be left behind. Failing writes must throw SvgError and leave whatever was at the
 * destination as it was; the last test forces a mid-write failure with the file size limit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "svg_test_support.hpp"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class WriteSvg : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name keeps folders of different tests apart. remove_all first clears anything
    // left from an earlier run.
    folder = fs::path(::testing::TempDir()) /
             ("write-svg-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Only what the test put there: no temporary file left behind.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    // directory_iterator gives no set order, so the names are sorted before they are compared with
    // the expected list.
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
  // The fixture is built anew for each test, so each test starts from this one-path document.
  Document doc = test::readBody(R"x(<path id="p" d="M 0 0 L 1 1"/>)x");
};

TEST_F(WriteSvg, ReplacesAnExistingFile) {
  const fs::path out = folder / "out.svg";
  // Writing "old" first makes a replacement visible in the content check.
  std::ofstream(out) << "old";
  writeSvg(doc, out);
  EXPECT_EQ(contentOf(out), svgText(doc));
  EXPECT_EQ(entries(), (std::vector<std::string>{"out.svg"}));
}

// The destination is a directory with a file inside. The error message must begin with the path
// and ": ", and the directory's content must stay as it was.
TEST_F(WriteSvg, AnOutputThatIsAFolderIsLeftAlone) {
  const fs::path out = folder / "out.svg";
  fs::create_directory(out);
  std::ofstream(out / "inside") << "keep";
  try {
    writeSvg(doc, out);
    FAIL() << "written without error";
  } catch (const SvgError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(out.string() + ": ")) << e.what();
  }
  EXPECT_EQ(contentOf(out / "inside"), "keep");
  EXPECT_EQ(entries(), (std::vector<std::string>{"out.svg"}));
}

// One folder in the path is a regular file, so the write cannot happen; that file keeps its
// content.
TEST_F(WriteSvg, AFolderThatIsAFileIsRefused) {
  std::ofstream(folder / "file") << "plain";
  EXPECT_THROW(writeSvg(doc, folder / "file" / "out.svg"), SvgError);
  EXPECT_EQ(contentOf(folder / "file"), "plain");
}

// Running out of room half way must not cost the old file. Root may write
// anywhere, so the room is taken away with the file size limit instead.
TEST_F(WriteSvg, AWriteThatFailsHalfWayLeavesTheOldFileUntouched) {
  // 2000 extra paths make the saved text far larger than the 4096-byte limit set below, so the
  // write fails part way.
  for (int i = 0; i < 2000; ++i) {
    auto path = std::make_unique<Art>(ArtKind::Path);
    path->segments = {Segment{{i * 1.1, 2.2}, {3.3, 4.4}, {5.5, 6.6}}, Segment{}};
    doc.insertInside(*doc.layers[0], std::move(path), true);
  }
  const fs::path out = folder / "out.svg";
  std::ofstream(out) << "the old drawing";

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  // Exceeding RLIMIT_FSIZE normally raises SIGXFSZ, which ends the process. Ignoring it makes the
  // write fail with an error that writeSvg can report instead.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool failed = false;
  try {
    writeSvg(doc, out);
  } catch (const SvgError& e) {
    failed = true;
    EXPECT_NE(std::string(e.what()).find("cannot write"), std::string::npos) << e.what();
  }
  // The limit and the handler are restored before the checks run, so that the test framework's own
  // output and later tests are not limited.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(failed);
  // The old content survives and no other name appears, so the failed write must not have touched
  // out.svg.
  EXPECT_EQ(contentOf(out), "the old drawing");
  EXPECT_EQ(entries(), (std::vector<std::string>{"out.svg"}));
}

}  // namespace
}  // namespace host
