// What the kit remembers of a path between questions, and when it must ask the host again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "hdi/core/art.hpp"
#include "hdi/core/host_app.hpp"
#include "kit_fixture.hpp"
#include "row_name.hpp"

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::MatchArtSpec;
using hdi::core::PathOps;
using kit_test::segment;
using kit_test::StartedKitTest;

// Fresh handles of every path of the document, in the host's order.
std::vector<std::unique_ptr<Art>> paths() {
  return hdi::core::HostApp::instance()->currentDocument()->matchingArt(
      {MatchArtSpec(hdi::core::MatchArtTypePath, 0, hdi::core::MatchModeAttrSet)});
}

const std::vector<ArtboardSegPoint> kThreePoints{ArtboardSegPoint({0, 0}, {0, 0}, {0, 0}, true),
                                                 ArtboardSegPoint({5, 0}, {5, 0}, {5, 0}, true),
                                                 ArtboardSegPoint({5, 5}, {5, 5}, {5, 5}, true)};

struct EditCase {
  const char* name;
  std::function<void(PathOps&)> edit;  // through a second handle of the same path
  bool closed;                         // what the first handle must then see
  int segments;
  ArtboardPoint last;
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class EditThroughAnotherHandle : public StartedKitTest,
                                 public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditThroughAnotherHandle, IsSeenByAHandleThatReadThePathBefore) {
  const EditCase& c = GetParam();
  host.addPath({segment(0, 0), segment(10, 0)}, false);
  const auto reader = paths();
  const auto editor = paths();
  PathOps& read = *reader.at(0)->path();
  ArtboardPoint first;
  ArtboardPoint last;
  ASSERT_FALSE(read.isClosed());
  ASSERT_EQ(read.segPointCount(), 2);
  read.endAnchors(first, last);

  c.edit(*editor.at(0)->path());

  EXPECT_EQ(read.isClosed(), c.closed);
  EXPECT_EQ(read.segPointCount(), c.segments);
  read.endAnchors(first, last);
  EXPECT_EQ(last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditThroughAnotherHandle,
    ::testing::Values(
        EditCase{"Closed", [](PathOps& p) { p.setClosed(true); }, true, 2, {10, 0}},
        EditCase{"Reversed", [](PathOps& p) { p.reverse(); }, false, 2, {0, 0}},
        EditCase{
            "Rewritten", [](PathOps& p) { p.setSegPoints(0, kThreePoints); }, false, 3, {5, 5}}),
    test_common::RowName());

TEST_F(StartedKitTest, ArtTheKitMadeIsSeenChangedThroughEveryHandleOfIt) {
  host.addPath({segment(0, 0), segment(10, 0)}, false);
  const auto targets = paths();
  Art made(hdi::core::ArtTypePath, hdi::core::PaintOrderAbove, targets.at(0).get());
  ASSERT_FALSE(made.isEmpty());
  // A handle the host hands out for the new art after it was made, and read before it is edited.
  const auto all = paths();
  ASSERT_EQ(all.size(), 2u);
  PathOps* other = nullptr;
  for (const auto& art : all) {
    if (art->path()->segPointCount() == 0) other = art->path();
  }
  ASSERT_NE(other, nullptr);
  ASSERT_FALSE(other->isClosed());

  made.path()->setSegPoints(0, kThreePoints);
  made.path()->setClosed(true);
  made.move(ArtboardPoint(1, 1), ArtboardPoint(0, 0), false);

  EXPECT_EQ(other->segPointCount(), 3);
  EXPECT_TRUE(other->isClosed());
  ArtboardPoint first;
  ArtboardPoint last;
  other->endAnchors(first, last);
  EXPECT_EQ(last, ArtboardPoint(6, 6));
}

TEST_F(StartedKitTest, EditsOfNewArtLeaveWhatWasReadOfOtherPathsAlone) {
  const HdiArtHandle handle = host.addPath({segment(0, 0), segment(10, 0)}, false);
  const auto targets = paths();
  PathOps& target = *targets.at(0)->path();
  ASSERT_FALSE(target.isClosed());
  ASSERT_EQ(target.segPointCount(), 2);

  Art made(hdi::core::ArtTypePath, hdi::core::PaintOrderAbove, targets.at(0).get());
  made.path()->setClosed(true);
  made.path()->setSegPoints(0, kThreePoints);
  made.rotate(hdi::core::Angle::Radians(1.0), ArtboardPoint(0, 0), false);
  made.move(ArtboardPoint(1, 1), ArtboardPoint(0, 0), false);

  // Changed behind the kit's back, which no host does within one call: what the kit answers now
  // shows that it did not ask again.
  host.art(handle).closed = true;
  host.art(handle).segments.push_back(segment(20, 0));
  EXPECT_FALSE(target.isClosed());
  EXPECT_EQ(target.segPointCount(), 2);
}

TEST_F(StartedKitTest, AQuestionAfterControlWentBackToTheHostIsAskedAgain) {
  const HdiArtHandle handle = host.addPath({segment(0, 0), segment(10, 0)}, false);
  const auto targets = paths();
  PathOps& target = *targets.at(0)->path();
  ASSERT_FALSE(target.isClosed());

  host.art(handle).closed = true;
  ASSERT_EQ(host.send(HDI_CALLER_ACCESS, HDI_SELECTOR_STARTUP), HDI_ERR_NONE);

  EXPECT_TRUE(target.isClosed());
}

}  // namespace
