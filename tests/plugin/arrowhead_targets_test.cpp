// Which paths get an arrowhead, and what the command does to the selection.
#include "plugin_fixture.hpp"

namespace plugin_test {
namespace {

using kit_test::segment;

// Both bits together, so a check can see that either one was cleared.
constexpr int32_t kSelected = HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED;

// Looks at the plain selected bit only, whatever the fully-selected bit says.
bool isSelected(const kit_test::FakeArt& art) {
  return (art.attributes & HDI_ART_SELECTED) != 0;
}

// Targets are only the selected, open, stroked paths. Closed paths lose both bits whether stroked
// or not, and so does the open path with stroke off and fill on. Text art keeps its bits and
// unselected art is untouched.
TEST_F(StartedPlugin, OnlySelectedOpenStrokedPathsAreTargetsAndOtherSelectedPathsLoseSelection) {
  const auto target = host.addPath({segment(0, 0), segment(10, 0)}, false, kSelected);
  const auto closedStroked =
      host.addPath({segment(0, 0), segment(10, 0), segment(5, 5)}, true, kSelected);
  const auto closedUnstroked =
      host.addPath({segment(0, 0), segment(1, 0), segment(1, 1)}, true, kSelected);
  host.art(closedUnstroked).style.strokePaint = 0;
  const auto openUnstroked = host.addPath({segment(0, 5), segment(10, 5)}, false, kSelected);
  host.art(openUnstroked).style.strokePaint = 0;
  host.art(openUnstroked).style.fillPaint = 1;
  const auto text = host.addArt(HDI_ART_TEXT, kSelected);
  const auto unselected = host.addPath({segment(0, 9), segment(10, 9)}, false, 0);
  documentReady();

  addArrowhead();

  ASSERT_EQ(created().size(), 1u);
  // The arrowhead is painted directly above its target.
  EXPECT_EQ(paintIndex(created()[0]), paintIndex(target) + 1);
  EXPECT_TRUE(isSelected(host.art(target)));
  EXPECT_EQ(host.art(closedStroked).attributes & kSelected, 0);
  EXPECT_EQ(host.art(closedUnstroked).attributes & kSelected, 0);
  EXPECT_EQ(host.art(openUnstroked).attributes & kSelected, 0);
  EXPECT_EQ(host.art(text).attributes & kSelected, kSelected) << "non-path art keeps its selection";
  EXPECT_EQ(host.art(unselected).attributes, 0);
  EXPECT_FALSE(isSelected(host.art(created()[0]))) << "the new arrowhead is not selected";
}

// The closed path between the two targets gets nothing. Arrowheads follow host order and sit on
// each target's last anchor: (10, 0) for the first, y 30 for the second.
TEST_F(StartedPlugin, EachTargetGetsItsOwnArrowheadInTheHostsOrder) {
  const auto first = host.addPath({segment(0, 0), segment(10, 0)}, false, kSelected);
  host.addPath({segment(0, 0), segment(5, 5), segment(0, 9)}, true, kSelected);
  const auto second = host.addPath({segment(0, 20), segment(0, 30)}, false, kSelected);
  documentReady();

  addArrowhead();

  const auto made = created();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(paintIndex(made[0]), paintIndex(first) + 1);
  EXPECT_EQ(paintIndex(made[1]), paintIndex(second) + 1);
  EXPECT_DOUBLE_EQ(host.art(made[0]).segments[0].p.x, 10);
  EXPECT_DOUBLE_EQ(host.art(made[1]).segments[0].p.y, 30);
}

TEST_F(StartedPlugin, NothingSelectedOrOnlyClosedPathsCreatesNothing) {
  const auto closed = host.addPath({segment(0, 0), segment(10, 0), segment(5, 5)}, true, kSelected);
  host.addPath({segment(0, 0), segment(10, 0)}, false, 0);
  documentReady();
  addArrowhead();
  EXPECT_TRUE(created().empty());
  EXPECT_EQ(host.art(closed).attributes & kSelected, 0);
}

// With no open document, the command neither creates art nor touches any attribute.
TEST_F(StartedPlugin, NoDocumentMeansNothingHappens) {
  host.documentOpen = false;
  documentReady();
  addArrowhead();
  EXPECT_TRUE(created().empty());
  EXPECT_TRUE(host.attributeCalls.empty());
}

// The host refuses each new art, yet the command still tries every target: two calls, nothing
// made.
TEST_F(StartedPlugin, ATargetTheHostMakesNoArtForIsSkippedAndTheRestCarryOn) {
  host.addPath({segment(0, 0), segment(10, 0)}, false, kSelected);
  host.addPath({segment(0, 5), segment(10, 5)}, false, kSelected);
  host.refuseNewArt = true;
  documentReady();
  addArrowhead();
  EXPECT_TRUE(created().empty());
  EXPECT_EQ(host.newArtCalls.size(), 2u) << "every target was tried";
}

class HeldModifier : public StartedPlugin, public ::testing::WithParamInterface<int32_t> {};

// Each listed key, alone or combined, reverses the target first. The last anchor becomes (0, 0),
// the notch head[0] lands there, and the tip head[2] lies 5.7228 further along -x.
TEST_P(HeldModifier, ReversesEachTargetSoTheArrowheadLandsOnItsFormerStart) {
  host.modifierKeys = GetParam();
  const auto target =
      host.addPath({segment(0, 0), segment(10, 0), segment(10, 10)}, false, kSelected);
  documentReady();

  addArrowhead();

  const auto& path = host.art(target).segments;
  ASSERT_EQ(path.size(), 3u);
  EXPECT_DOUBLE_EQ(path.back().p.x, 0) << "the target stays reversed";
  EXPECT_DOUBLE_EQ(path.back().p.y, 0);
  const auto& head = host.art(created().at(0)).segments;
  EXPECT_NEAR(head[0].p.x, 0, 1e-12);
  EXPECT_NEAR(head[0].p.y, 0, 1e-12);
  // The reversed path arrives at (0, 0) from (10, 0): pointing away, along -x.
  EXPECT_NEAR(head[2].p.x, -5.7228, 1e-12);
  EXPECT_NEAR(head[2].p.y, 0, 1e-12);

  // A second run with the key held turns the target back.
  addArrowhead();
  EXPECT_DOUBLE_EQ(host.art(target).segments.back().p.y, 10);
  const auto& second = host.art(created().at(1)).segments;
  EXPECT_NEAR(second[0].p.x, 10, 1e-12);
  EXPECT_NEAR(second[0].p.y, 10, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ShiftAltCtrl, HeldModifier,
                         ::testing::Values(HDI_MODIFIER_SHIFT, HDI_MODIFIER_ALT, HDI_MODIFIER_CTRL,
                                           HDI_MODIFIER_SHIFT | HDI_MODIFIER_CTRL));

// Each new arrowhead goes directly above the target, so the first one is pushed up to two above
// it.
TEST_F(StartedPlugin, ASecondRunStacksASecondArrowheadBeneathTheFirst) {
  const auto target = host.addPath({segment(0, 0), segment(10, 0)}, false, kSelected);
  documentReady();
  addArrowhead();
  addArrowhead();
  const auto made = created();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(paintIndex(made[1]), paintIndex(target) + 1);
  EXPECT_EQ(paintIndex(made[0]), paintIndex(target) + 2);
}

// A single anchor gives no previous point to take a direction from, so the shape stays unturned
// and the tip lies 5.7228 along +x from (3, 4). The empty path gets nothing, and zero out-of-range
// reads shows no segment was read past its end.
TEST_F(StartedPlugin, AOneAnchorPathGetsAnUnturnedArrowheadOnItsAnchorAndAnEmptyPathNone) {
  host.addPath({segment({3, 4}, {3, 4}, {9, 9})}, false, kSelected);
  host.addPath({}, false, kSelected);
  documentReady();
  addArrowhead();
  ASSERT_EQ(created().size(), 1u);
  const auto& head = host.art(created()[0]).segments;
  EXPECT_NEAR(head[0].p.x, 3, 1e-12);
  EXPECT_NEAR(head[0].p.y, 4, 1e-12);
  EXPECT_NEAR(head[2].p.x, 3 + 5.7228, 1e-12);
  EXPECT_NEAR(head[2].p.y, 4, 1e-12);
  EXPECT_EQ(host.outOfRangeSegmentReads, 0);
}

}  // namespace
}  // namespace plugin_test
