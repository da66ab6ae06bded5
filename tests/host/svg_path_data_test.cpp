/*
 * Tests that a path's d is read into Art segments, one per anchor. Each Segment holds the anchor
 * p, the in handle before it and the out handle after it. Expected values are written in the
 * file's y-down coordinates and flipped here, because the document negates y. Further checks cover
 * arcs becoming quarter-turn cubics, y being negated again when written, and the corner flag set
 * on each anchor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "row_name.hpp"
#include "svg_test_support.hpp"

namespace host {
namespace {

using test::firstArt;
using test::readBody;

// A segment in the file's coordinates (y down); handles default to the anchor.
struct FileSegment {
  Point p, in, out;
};

// For straight segments both handles sit on the anchor.
FileSegment at(double x, double y) {
  return {{x, y}, {x, y}, {x, y}};
}
FileSegment at(double x, double y, Point in, Point out) {
  return {{x, y}, in, out};
}

struct PathCase {
  const char* name;
  const char* d;
  std::vector<FileSegment> expected;
  bool closed = false;
};

class PathGrammar : public ::testing::TestWithParam<PathCase> {};

// The comparison is exact, so each conversion must be exact in floating point, apart from rows
// that spell out rounded values.
TEST_P(PathGrammar, GivesOneSegmentPerAnchor) {
  const PathCase& c = GetParam();
  const Document doc = readBody(std::string("<path d=\"") + c.d + "\"/>");
  const Art& path = firstArt(doc);
  ASSERT_EQ(path.kind, ArtKind::Path);
  EXPECT_EQ(path.closed, c.closed);
  ASSERT_EQ(path.segments.size(), c.expected.size());
  const auto flip = [](Point p) { return Point{p.x, -p.y}; };
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    EXPECT_EQ(path.segments[i].p, flip(c.expected[i].p));
    EXPECT_EQ(path.segments[i].in, flip(c.expected[i].in));
    EXPECT_EQ(path.segments[i].out, flip(c.expected[i].out));
  }
}

// The smooth curve mirrors the in handle 5,10 through the anchor 10,0 to 15,-10. Q 3 6 6 0 becomes
// a cubic with controls two thirds of the way to 3,6: 2,4 and 4,4. A closing line back to the
// start merges into the first anchor. The relative rounding case also merges, although it returns
// only within rounding of 0.1,0.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathGrammar,
    ::testing::Values(
        PathCase{"Lines", "M 10 20 L 30 40", {at(10, 20), at(30, 40)}},
        PathCase{"RelativeLines", "m 10 20 l 5 5 l 5 -5", {at(10, 20), at(15, 25), at(20, 20)}},
        PathCase{"HorizontalAndVertical",
                 "M0 0 H 10 V 10 h -5 v -5",
                 {at(0, 0), at(10, 0), at(10, 10), at(5, 10), at(5, 5)}},
        PathCase{
            "Curve", "M 0 0 C 1 2 3 4 5 6", {at(0, 0, {0, 0}, {1, 2}), at(5, 6, {3, 4}, {5, 6})}},
        PathCase{"RelativeCurveFromTheCurrentPoint",
                 "M 1 1 c 1 0 2 1 3 3",
                 {at(1, 1, {1, 1}, {2, 1}), at(4, 4, {3, 2}, {4, 4})}},
        PathCase{"SmoothCurveMirrorsTheLastHandle",
                 "M 0 0 C 0 10 5 10 10 0 S 20 -10 20 0",
                 {at(0, 0, {0, 0}, {0, 10}), at(10, 0, {5, 10}, {15, -10}),
                  at(20, 0, {20, -10}, {20, 0})}},
        PathCase{"RelativeSmoothCurve",
                 "m 0 0 c 0 10 5 10 10 0 s 10 -10 10 0",
                 {at(0, 0, {0, 0}, {0, 10}), at(10, 0, {5, 10}, {15, -10}),
                  at(20, 0, {20, -10}, {20, 0})}},
        PathCase{"SmoothCurveAfterALineStartsRetracted",
                 "M 0 0 L 10 0 S 20 10 30 0",
                 {at(0, 0), at(10, 0), at(30, 0, {20, 10}, {30, 0})}},
        PathCase{"ImplicitLinesAfterMove", "M 0 0 10 0 10 10", {at(0, 0), at(10, 0), at(10, 10)}},
        PathCase{
            "ImplicitRelativeLinesAfterMove", "m 1 1 10 0 0 10", {at(1, 1), at(11, 1), at(11, 11)}},
        PathCase{"ImplicitRepeatedCurves",
                 "M0 0 C 1 1 2 2 3 3 4 4 5 5 6 6",
                 {at(0, 0, {0, 0}, {1, 1}), at(3, 3, {2, 2}, {4, 4}), at(6, 6, {5, 5}, {6, 6})}},
        PathCase{"ImplicitRepeatedHorizontals",
                 "M0 0 h 1 2 3",
                 {at(0, 0), at(1, 0), at(3, 0), at(6, 0)}},
        PathCase{"NumbersWithoutSeparators", "M.5.5L-1e1,+2E-1", {at(0.5, 0.5), at(-10, 0.2)}},
        PathCase{"MinusSeparates", "M1-2L3-4", {at(1, -2), at(3, -4)}},
        PathCase{"TrailingPointAndExponentSign", "M 1. 2. L 0.5e+1 5", {at(1, 2), at(5, 5)}},
        PathCase{"CommasAndLineBreaks", "M 1,2\n\tL 3 , 4", {at(1, 2), at(3, 4)}},
        PathCase{"SingleAnchor", "M 7 8", {at(7, 8)}}, PathCase{"EmptyPath", "", {}},
        PathCase{"ClosedWithoutReturn",
                 "M 0 0 L 10 0 L 10 10 Z",
                 {at(0, 0), at(10, 0), at(10, 10)},
                 true},
        PathCase{"ClosingLineMergesIntoTheFirstAnchor",
                 "M 0 0 L 10 0 L 10 10 L 0 0 z",
                 {at(0, 0), at(10, 0), at(10, 10)},
                 true},
        PathCase{"ClosingCurveGivesTheFirstAnchorItsInHandle",
                 "M 0 0 C 0 -5 10 -5 10 0 C 10 5 0 5 0 0 Z",
                 {at(0, 0, {0, 5}, {0, -5}), at(10, 0, {10, -5}, {10, 5})},
                 true},
        PathCase{"RelativeReturnWithRoundingStillMerges",
                 "m 0.1 0.2 l 0.2 0 l -0.2 0.1 l 0 -0.1 z",
                 {at(0.1, 0.2), at(0.30000000000000004, 0.2),
                  at(0.10000000000000003, 0.30000000000000004)},
                 true},
        PathCase{"MoveBeforeDrawingIsReplaced", "M 5 5 M 1 1 L 2 2", {at(1, 1), at(2, 2)}},
        PathCase{"QuadraticIsACubic",
                 "M 0 0 Q 3 6 6 0",
                 {at(0, 0, {0, 0}, {2, 4}), at(6, 0, {4, 4}, {6, 0})}},
        PathCase{"SmoothQuadraticWithoutAPreviousOneIsStraight",
                 "M 0 0 t 6 3",
                 {at(0, 0), at(6, 3, {2, 1}, {6, 3})}},
        PathCase{"MoveAfterCloseWithNothingDrawnIsDropped",
                 "M0 0 L 1 1 Z M 2 2",
                 {at(0, 0), at(1, 1)},
                 true}),
    test_common::RowName());

// The half turn from 10,0 to -10,0 and the relative half turn back each give two pieces, so there
// are five anchors. With sweep 1, the file point 0,10 is 0,-10 in the document. k = 10 × 4/3 × (√2
// − 1) ≈ 5.523, the handle length for a quarter of radius 10.
TEST(PathArcs, ReadAsCubicPiecesOfAtMostAQuarterTurn) {
  const Document doc = readBody(R"x(<path d="M 10 0 A 10 10 0 0 1 -10 0 a 10 10 0 0 1 20 0"/>)x");
  const Art& path = firstArt(doc);
  ASSERT_EQ(path.segments.size(), 5u);
  const double k = 10 * 4.0 / 3.0 * (std::sqrt(2.0) - 1);  // handle length of a quarter circle
  const Point expected[] = {{10, 0}, {0, -10}, {-10, 0}, {0, 10}, {10, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(path.segments[i].p.x, expected[i].x, 1e-12) << i;
    EXPECT_NEAR(path.segments[i].p.y, expected[i].y, 1e-12) << i;
  }
  EXPECT_NEAR(path.segments[0].out.y, -k, 1e-12);
  EXPECT_NEAR(path.segments[1].in.x, k, 1e-12);
}

TEST(PathCoordinates, YIsNegatedIntoTheDocument) {
  const Document doc = readBody(R"x(<path d="M 10 20 L 30 -40"/>)x");
  const Art& path = firstArt(doc);
  EXPECT_EQ(path.segments[0].p, (Point{10, -20}));
  EXPECT_EQ(path.segments[1].p, (Point{30, 40}));
}

// The first out handle 3,4 is written as 3,-4, the second in handle 1,2 as 1,-2, and the anchor
// 5,-6 as 5,6. The pulled in handle makes this a curve even though the first handle is retracted.
TEST(PathCoordinates, YIsNegatedOutOfTheDocument) {
  Document doc;
  auto path = std::make_unique<Art>(ArtKind::Path);
  path->segments = {Segment{{3, 4}, {3, 4}, {3, 4}}, Segment{{5, -6}, {1, 2}, {5, -6}}};
  doc.insertInside(*doc.layers[0], std::move(path), true);
  const std::string text = svgText(doc);
  EXPECT_NE(text.find("d=\"M 3,-4 C 3,-4 1,-2 5,6\""), std::string::npos) << text;
}

struct CornerCase {
  const char* name;
  const char* d;  // the middle anchor is the one looked at
  bool corner;
};

class CornerFlag : public ::testing::TestWithParam<CornerCase> {};

// The middle anchor is smooth only when both handles are pulled, point in opposite directions and
// lie on one line, within a small tolerance (10.000001 still counts). Handle lengths may differ.
// The end anchors are always corners.
TEST_P(CornerFlag, IsFalseOnlyForOppositeCollinearPulledHandles) {
  const Document doc = readBody(std::string("<path d=\"") + GetParam().d + "\"/>");
  const Art& path = firstArt(doc);
  ASSERT_EQ(path.segments.size(), 3u);
  EXPECT_EQ(path.segments[1].corner, GetParam().corner);
  EXPECT_TRUE(path.segments[0].corner);
  EXPECT_TRUE(path.segments[2].corner);
}

// A cusp has both handles on the same side. A retracted handle on either side, or lines on both,
// makes a corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerFlag,
    ::testing::Values(
        CornerCase{"Smooth", "M 0 0 C 0 5 5 10 10 10 C 20 10 20 0 30 0", false},
        CornerCase{"SmoothWithUnequalHandles", "M 0 0 C 0 5 9 10 10 10 C 40 10 20 0 30 0", false},
        CornerCase{"NearlyCollinear", "M 0 0 C 0 5 5 10.000001 10 10 C 20 10 20 0 30 0", false},
        CornerCase{"Bent", "M 0 0 C 0 5 5 9 10 10 C 20 10 20 0 30 0", true},
        CornerCase{"Cusp", "M 0 0 C 0 5 5 10 10 10 C 5 10 20 0 30 0", true},
        CornerCase{"InRetracted", "M 0 0 C 0 5 10 10 10 10 C 20 10 20 0 30 0", true},
        CornerCase{"OutRetracted", "M 0 0 C 0 5 5 10 10 10 L 30 0", true},
        CornerCase{"Lines", "M 0 0 L 10 10 L 30 0", true}),
    test_common::RowName());

}  // namespace
}  // namespace host
