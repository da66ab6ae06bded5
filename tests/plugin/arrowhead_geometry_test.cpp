// Where the arrowhead lands and which way it points.
#include <cmath>
#include <numbers>

#include "plugin_fixture.hpp"
#include "row_name.hpp"

namespace plugin_test {
namespace {

using kit_test::segment;

// The outline in its own frame (y down the page, tip on +x): anchor, in, out.
struct ShapePoint {
  double x, y;
};
const ShapePoint kShape[4][3] = {
    {{0, 0}, {0, 0.3606}, {0, -0.3593}},
    {{-0.3883, -1.5012}, {-0.1921, -1.0115}, {1.0723, -0.9467}},
    {{5.7228, 0}, {3.3771, -0.3593}, {3.3771, 0.3606}},
    {{-0.3883, 1.5024}, {1.0723, 0.946}, {-0.1921, 1.0126}},
};

// A shape point turned to the page direction (dx, dy) (unit, y down) and put
// on the end anchor (ex, ey) (page frame), back in document coordinates (y up).
HdiPoint placed(ShapePoint s, double ex, double ey, double dx, double dy) {
  return {ex + s.x * dx - s.y * dy, -(ey + s.x * dy + s.y * dx)};
}

void expectNear(HdiPoint actual, HdiPoint expected, const char* what, int index) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what << " of segment " << index;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what << " of segment " << index;
}

struct EndCase {
  const char* name;
  std::vector<HdiPathSegment> path;  // document coordinates, y up
  double ex, ey;                     // the last anchor on the page (y down)
  double dx, dy;                     // the expected end direction on the page (y down)
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class ArrowheadGeometry : public StartedPlugin, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ArrowheadGeometry, EveryPointOfTheShapeIsTurnedAndMovedOntoTheEnd) {
  const EndCase& c = GetParam();
  const HdiArtHandle target = host.addPath(c.path, false, HDI_ART_SELECTED);
  documentReady();

  addArrowhead();

  const auto made = created();
  ASSERT_EQ(made.size(), 1u);
  const kit_test::FakeArt& head = host.art(made[0]);
  ASSERT_EQ(head.segments.size(), 4u);
  EXPECT_TRUE(head.closed);
  const double length = std::hypot(c.dx, c.dy);
  for (int i = 0; i < 4; ++i) {
    const HdiPathSegment& s = head.segments[static_cast<std::size_t>(i)];
    expectNear(s.p, placed(kShape[i][0], c.ex, c.ey, c.dx / length, c.dy / length), "anchor", i);
    expectNear(s.in, placed(kShape[i][1], c.ex, c.ey, c.dx / length, c.dy / length), "in", i);
    expectNear(s.out, placed(kShape[i][2], c.ex, c.ey, c.dx / length, c.dy / length), "out", i);
    EXPECT_EQ(s.corner != 0, i != 0) << "corner flag of segment " << i;
  }
  EXPECT_EQ(paintIndex(made[0]), paintIndex(target) + 1) << "directly above its target";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ArrowheadGeometry,
    ::testing::Values(
        EndCase{"RightAlongX", {segment(0, 0), segment(10, 0)}, 10, 0, 1, 0},
        EndCase{"UpThePage", {segment(0, 0), segment(0, 10)}, 0, -10, 0, -1},
        EndCase{"DownThePage", {segment(5, 5), segment(5, -20)}, 5, 20, 0, 1},
        EndCase{"Diagonal", {segment(0, 0), segment(30, 40)}, 30, -40, 3, -4},
        EndCase{"PulledInHandle",
                {segment({0, 0}, {0, 0}, {10, 0}), segment({20, 0}, {20, -10}, {20, 0})},
                20,
                0,
                0,
                -1},
        // The last in handle lies within the tolerance: the previous out handle decides.
        EndCase{"RetractedInHandle",
                {segment({0, 0}, {0, 0}, {10, 10}), segment({20, 0}, {20.00005, 0}, {20, 0})},
                20,
                0,
                10,
                10},
        EndCase{"LastPieceCountsNotTheFirst",
                {segment(0, 0), segment(10, 0), segment(10, 10), segment(-5, 10)},
                -5,
                -10,
                -1,
                0}),
    test_common::RowName());

// The two directions the product's own notes give with numbers.
TEST_F(StartedPlugin, EndingAlongXGivesTheUnturnedShapeOnTheEnd) {
  host.addPath({segment(0, 0), segment(10, 0)}, false, HDI_ART_SELECTED);
  documentReady();
  addArrowhead();
  const auto& s = host.art(created().at(0)).segments;
  expectNear(s[0].p, {10, 0}, "notch", 0);
  expectNear(s[2].p, {15.7228, 0}, "tip", 2);
  expectNear(s[1].p, {10 - 0.3883, 1.5012}, "left barb", 1);
  expectNear(s[3].p, {10 - 0.3883, -1.5024}, "right barb", 3);
}

TEST_F(StartedPlugin, EndingUpThePageTurnsTheShapeAQuarterLeft) {
  host.addPath({segment(0, 0), segment(0, 10)}, false, HDI_ART_SELECTED);
  documentReady();
  addArrowhead();
  const auto& s = host.art(created().at(0)).segments;
  // Page frame (0, -10) is the end; page y is document y negated.
  expectNear(s[2].p, {0, 10 + 5.7228}, "tip", 2);
  expectNear(s[1].p, {-1.5012, 10 - 0.3883}, "left barb", 1);
  expectNear(s[3].p, {1.5024, 10 - 0.3883}, "right barb", 3);
}

TEST_F(StartedPlugin, TheArrowheadIsFilledBlackWithoutStrokeWhateverTheTargetsStroke) {
  const HdiArtHandle target =
      host.addPath({segment(0, 0), segment(10, 0)}, false, HDI_ART_SELECTED);
  host.art(target).style.stroke.width = 12;
  host.art(target).style.stroke.color = HdiColor{HDI_COLOR_RGB, 0, 1, 0, 0};
  documentReady();
  addArrowhead();

  const HdiPathStyle& style = host.art(created().at(0)).style;
  EXPECT_TRUE(style.fillPaint);
  EXPECT_EQ(style.fill.color.kind, HDI_COLOR_GRAY);
  EXPECT_EQ(style.fill.color.gray, 1.0);
  EXPECT_FALSE(style.fill.overprint);
  EXPECT_FALSE(style.strokePaint);
  EXPECT_EQ(style.stroke.color.kind, HDI_COLOR_GRAY);
  EXPECT_EQ(style.stroke.color.gray, 1.0);
  EXPECT_EQ(style.stroke.width, 0.5);
  EXPECT_EQ(style.stroke.dash.length, 0);
  EXPECT_EQ(style.stroke.dash.offset, 0);
  EXPECT_EQ(style.stroke.cap, HDI_CAP_ROUND);
  EXPECT_EQ(style.stroke.join, HDI_JOIN_ROUND);
  EXPECT_EQ(style.stroke.miterLimit, 1.0);
  EXPECT_FALSE(style.evenOdd);
  EXPECT_EQ(style.resolution, 800.0);
}

TEST_F(StartedPlugin, AnEndAtTheOriginAlongXNeedsNoTransformAtAll) {
  host.addPath({segment(-10, 0), segment(0, 0)}, false, HDI_ART_SELECTED);
  documentReady();
  addArrowhead();
  EXPECT_TRUE(host.transforms.empty());
  const auto& s = host.art(created().at(0)).segments;
  expectNear(s[2].p, {5.7228, 0}, "tip", 2);
}

}  // namespace
}  // namespace plugin_test
