// Files at the edges: nesting thousands deep, numbers that overflow under
// transforms, files that are no regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "svg_test_support.hpp"

namespace host {
namespace {

// Wraps one stroked path in depth nested groups and returns it as a whole file, for example depth
// 2 gives "<g><g><path…/></g></g>".
std::string nested(int depth) {
  std::string body;
  for (int i = 0; i < depth; ++i) body += "<g>";
  body += R"x(<path id="deep" d="M 0 0 L 10 0" stroke="#000"/>)x";
  for (int i = 0; i < depth; ++i) body += "</g>";
  return test::svgWith(body);
}

// Depths of 6500 and 200000 are both tried. Saving must reproduce the file byte for byte.
TEST(Limits, GroupsNestedAnyDepthReadAndSaveWithoutRecursion) {
  for (const int depth : {6500, 200000}) {
    const std::string file = nested(depth);
    Document doc = readSvgText(file, "deep.svg");
    Art* deep = doc.findById("deep");
    ASSERT_NE(deep, nullptr);
    int levels = 0;
    // Walks up parent pointers in a loop and stops at the first ancestor that is not a group, so
    // it counts exactly the nested g elements.
    for (const Art* a = deep->parent; a && a->kind == ArtKind::Group; a = a->parent) ++levels;
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(svgText(doc), file);
    // New art next to the deepest path lands right after its element.
    auto arrow = std::make_unique<Art>(ArtKind::Path);
    arrow->segments = {Segment{{1, 2}, {1, 2}, {1, 2}}};
    doc.insertNextTo(*deep, std::move(arrow), true);
    const std::string saved = svgText(doc);
    // The one-anchor path at 1,2 saves as "M 1,-2" and must sit directly after the deepest path's
    // element, inside all of its groups.
    EXPECT_NE(saved.find(R"x(stroke="#000"/><path d="M 1,-2" style=")x"), std::string::npos);
  }
}

// 1e300 scaled by 1e300 overflows a double to infinity. The error must name the file, the element
// with its id, and the reason.
TEST(Limits, CoordinatesNotFiniteAfterTransformsAreRefusedNamingTheElement) {
  try {
    readSvgText(test::svgWith(R"x(<g transform="scale(1e300)"><path id="huge" )x"
                              R"x(d="M 1e300 0 L 1 1"/></g>)x"),
                "huge.svg");
    FAIL() << "read without error";
  } catch (const SvgError& e) {
    EXPECT_NE(
        std::string(e.what()).find(
            "huge.svg: <path id=\"huge\">: its coordinates are not finite after its transforms"),
        std::string::npos)
        << e.what();
  }
}

TEST(Limits, AFifoIsRefusedWithoutWaitingForAWriter) {
  // The process id keeps the name apart from other runs in the shared temporary folder.
  const std::string fifo = ::testing::TempDir() + "drawing-fifo-" + std::to_string(::getpid());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  try {
    // Opening a FIFO for reading blocks until a writer appears, so readSvg must refuse it as not a
    // regular file rather than wait.
    readSvg(fifo);
    FAIL() << "read without error";
  } catch (const SvgError& e) {
    EXPECT_EQ(std::string(e.what()), fifo + ": cannot open: it is no regular file");
  }
  ::unlink(fifo.c_str());
  // /dev/null is a device, not a regular file, so it is refused too.
  EXPECT_THROW(readSvg("/dev/null"), SvgError);
}

}  // namespace
}  // namespace host
