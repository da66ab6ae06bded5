/*
 * Exercises PathOps through the fake host: reading and writing segment points, end anchors,
 * reversing and closing, path styles, and Bezier pieces. Every point read from the host comes back
 * in the artboard frame with y negated, and every point written goes back negated again. The style
 * tests check each field sent to the host, the map from caps and joins to host codes, the cut of
 * dash arrays to six values, and the default style of art that is no path. The Bezier tests check
 * the piece count for open and closed paths, how out-of-range indices are clamped, how one-anchor
 * and empty paths collapse, and the end tangent angle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_path_style_suite.h"
#include "hdi/core/art.hpp"
#include "hdi/core/host_app.hpp"
#include "kit_fixture.hpp"
#include "row_name.hpp"

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtColor;
using hdi::core::Bezier;
using hdi::core::MatchArtSpec;
using hdi::core::PathOps;
using hdi::core::PathStyle;
using kit_test::segment;
using kit_test::StartedKitTest;
using testing::ElementsAre;

// The spec with an attribute mask of 0 matches every path; the result is null unless exactly one
// path is in the document.
std::unique_ptr<Art> onlyPath() {
  auto art = hdi::core::HostApp::instance()->currentDocument()->matchingArt(
      {MatchArtSpec(hdi::core::MatchArtTypePath, 0, hdi::core::MatchModeAttrSet)});
  return art.size() == 1 ? std::move(art[0]) : nullptr;
}

// A path of n segments whose anchors, in host coordinates, are (i, 10 i) with handles a little
// before and after.
std::vector<HdiPathSegment> numberedSegments(int n) {
  // For i = 2 this gives anchor (2, 20), in handle (1.75, 19.5) and out handle (2.25, 20.5), all
  // in host coordinates.
  std::vector<HdiPathSegment> segments;
  for (int i = 0; i < n; ++i) {
    const double x = i;
    const double y = 10.0 * i;
    segments.push_back(segment({x, y}, {x - 0.25, y - 0.5}, {x + 0.25, y + 0.5}));
  }
  return segments;
}

// The artboard-frame anchor of numberedSegments' segment i, with y negated: i = 2 gives (2, -20).
ArtboardPoint anchor(int i) {
  return {double(i), -10.0 * i};
}
// i = 2 gives (1.75, -19.5).
ArtboardPoint inHandle(int i) {
  return {i - 0.25, -10.0 * i + 0.5};
}
// i = 2 gives (2.25, -20.5).
ArtboardPoint outHandle(int i) {
  return {i + 0.25, -10.0 * i - 0.5};
}

// --- Coordinates ---

TEST_F(StartedKitTest, SegmentPointsComeInTheArtboardFrame) {
  // The second segment takes segment's default corner flag, which reads back as true; every y is
  // negated, and the zero in handle stays at (0, 0).
  host.addPath({segment({1, 2}, {3, 4}, {5, 6}, false), segment({-7, -8}, {0, 0}, {9, -10})},
               false);
  EXPECT_THAT(onlyPath()->path()->segPoints(),
              ElementsAre(ArtboardSegPoint({1, -2}, {3, -4}, {5, -6}, false),
                          ArtboardSegPoint({-7, 8}, {0, 0}, {9, 10}, true)));
}

TEST_F(StartedKitTest, SetSegPointsWritesHostCoordinatesFromTheStartIndex) {
  const HdiArtHandle handle = host.addPath(numberedSegments(2), false);
  const auto art = onlyPath();
  // Writing two points from index 1 on a two-segment path overwrites segment 1 and appends a
  // third, so segment 0 is untouched and the host now holds three segments.
  art->path()->setSegPoints(1, {ArtboardSegPoint({1, 2}, {3, 4}, {5, 6}, false),
                                ArtboardSegPoint({7, -8}, {}, {}, true)});

  const auto& written = host.art(handle).segments;
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0].p.y, 0.0);
  EXPECT_EQ(written[1].p.x, 1.0);
  EXPECT_EQ(written[1].p.y, -2.0);
  EXPECT_EQ(written[1].in.y, -4.0);
  EXPECT_EQ(written[1].out.y, -6.0);
  // The corner bool is written as 0 or 1.
  EXPECT_EQ(written[1].corner, 0);
  EXPECT_EQ(written[2].p.y, 8.0);
  EXPECT_EQ(written[2].corner, 1);
  EXPECT_EQ(art->path()->segPointCount(), 3);
}

TEST_F(StartedKitTest, EndAnchorsAreTheFirstAndLastAnchorsInTheArtboardFrame) {
  host.addPath(numberedSegments(4), false);
  // Both points start at (99, 99) so the test shows that each is written.
  ArtboardPoint first(99, 99);
  ArtboardPoint last(99, 99);
  onlyPath()->path()->endAnchors(first, last);
  EXPECT_EQ(first, anchor(0));
  EXPECT_EQ(last, anchor(3));
}

TEST_F(StartedKitTest, EndAnchorsOfAnEmptyPathLeaveBothPointsAlone) {
  host.addPath({}, false);
  ArtboardPoint first(1, 2);
  ArtboardPoint last(3, 4);
  // With no anchors, endAnchors writes neither point and reads no segment out of range.
  onlyPath()->path()->endAnchors(first, last);
  EXPECT_EQ(first, ArtboardPoint(1, 2));
  EXPECT_EQ(last, ArtboardPoint(3, 4));
  EXPECT_EQ(host.outOfRangeSegmentReads, 0);
}

TEST_F(StartedKitTest, ReverseMakesTheFirstAnchorTheLast) {
  host.addPath(numberedSegments(3), false);
  const auto art = onlyPath();
  PathOps* path = art->path();
  // On three segments, reversing puts anchor 2 first and anchor 0 last.
  path->reverse();
  ArtboardPoint first;
  ArtboardPoint last;
  path->endAnchors(first, last);
  EXPECT_EQ(first, anchor(2));
  EXPECT_EQ(last, anchor(0));
}

TEST_F(StartedKitTest, ClosedFlagGoesBothWays) {
  const HdiArtHandle handle = host.addPath(numberedSegments(3), false);
  const auto art = onlyPath();
  EXPECT_FALSE(art->path()->isClosed());
  // The flag is written to the host and read back as set.
  art->path()->setClosed(true);
  EXPECT_TRUE(host.art(handle).closed);
  EXPECT_TRUE(art->path()->isClosed());
}

// --- Styles ---

TEST_F(StartedKitTest, StyleGoesToTheHostFieldByFieldWithItsCapAndJoinCodes) {
  const HdiArtHandle handle = host.addPath(numberedSegments(2), false);
  PathStyle style;
  style.fillPaint = true;
  style.fill.color = ArtColor::black();
  style.strokePaint = false;
  style.stroke.color = ArtColor::black();
  style.stroke.width = 0.5;
  style.stroke.cap = hdi::core::StrokeCapRound;
  style.stroke.join = hdi::core::StrokeJoinRound;
  style.stroke.miterLimit = 1.0;
  onlyPath()->path()->setPathStyle(style);

  // ArtColor::black reaches the host as gray kind with gray 1.0; the fields left unset arrive as
  // no overprint, an empty dash with offset 0, no even-odd rule and a resolution of 800.
  const HdiPathStyle& hostStyle = host.art(handle).style;
  EXPECT_EQ(hostStyle.fillPaint, 1);
  EXPECT_EQ(hostStyle.fill.color.kind, HDI_COLOR_GRAY);
  EXPECT_EQ(hostStyle.fill.color.gray, 1.0);
  EXPECT_EQ(hostStyle.fill.overprint, 0);
  EXPECT_EQ(hostStyle.strokePaint, 0);
  EXPECT_EQ(hostStyle.stroke.color.kind, HDI_COLOR_GRAY);
  EXPECT_EQ(hostStyle.stroke.color.gray, 1.0);
  EXPECT_EQ(hostStyle.stroke.width, 0.5);
  EXPECT_EQ(hostStyle.stroke.dash.length, 0);
  EXPECT_EQ(hostStyle.stroke.dash.offset, 0.0);
  EXPECT_EQ(hostStyle.stroke.cap, HDI_CAP_ROUND);
  EXPECT_EQ(hostStyle.stroke.join, HDI_JOIN_ROUND);
  EXPECT_EQ(hostStyle.stroke.miterLimit, 1.0);
  EXPECT_EQ(hostStyle.evenOdd, 0);
  EXPECT_EQ(hostStyle.resolution, 800.0);
}

TEST_F(StartedKitTest, StyleComesBackAsItWentWithAtMostSixDashValues) {
  host.addPath(numberedSegments(2), false);
  PathStyle style;
  style.fillPaint = true;
  style.fill.color = ArtColor::rgb(0.25, 0.5, 0.75);
  style.fill.overprint = true;
  style.strokePaint = true;
  style.stroke.color = ArtColor::gray(0.3);
  style.stroke.width = 2.5;
  style.stroke.dash.values = {1, 2, 3, 4, 5, 6, 7, 8};
  style.stroke.dash.offset = 1.5;
  style.stroke.cap = hdi::core::StrokeCapProjecting;
  style.stroke.join = hdi::core::StrokeJoinBevel;
  style.evenOdd = true;
  style.resolution = 300.0;
  const auto art = onlyPath();
  PathOps* path = art->path();
  path->setPathStyle(style);

  // All fields come back as written except the dash values, cut to the first six: {1, …, 8}
  // returns as {1, …, 6}.
  PathStyle expected = style;
  expected.stroke.dash.values = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(path->pathStyle(), expected);
}

TEST_F(StartedKitTest, StrokeCapsAndJoinsMapToHostCodes) {
  const HdiArtHandle handle = host.addPath(numberedSegments(2), false);
  const auto art = onlyPath();
  PathOps* path = art->path();
  const std::pair<hdi::core::StrokeCap, int32_t> caps[] = {
      {hdi::core::StrokeCapButt, HDI_CAP_BUTT},
      {hdi::core::StrokeCapRound, HDI_CAP_ROUND},
      {hdi::core::StrokeCapProjecting, HDI_CAP_PROJECTING}};
  const std::pair<hdi::core::StrokeJoin, int32_t> joins[] = {
      {hdi::core::StrokeJoinMiter, HDI_JOIN_MITER},
      {hdi::core::StrokeJoinRound, HDI_JOIN_ROUND},
      {hdi::core::StrokeJoinBevel, HDI_JOIN_BEVEL}};
  // Each pass sends a fresh default style with the i-th cap and the i-th join, so both codes are
  // checked in the same write.
  for (std::size_t i = 0; i < 3; ++i) {
    PathStyle style;
    style.stroke.cap = caps[i].first;
    style.stroke.join = joins[i].first;
    path->setPathStyle(style);
    EXPECT_EQ(host.art(handle).style.stroke.cap, caps[i].second);
    EXPECT_EQ(host.art(handle).style.stroke.join, joins[i].second);
  }
}

// Even for a group, path() gives PathOps, and its style is the default PathStyle with stroke paint
// off.
TEST_F(StartedKitTest, StyleOfArtThatIsNoPathIsTheDefault) {
  host.addArt(HDI_ART_GROUP);
  const auto art = hdi::core::HostApp::instance()->currentDocument()->matchingArt(
      {MatchArtSpec(hdi::core::MatchArtTypeGroup, 0, hdi::core::MatchModeAttrSet)});
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(art[0]->path()->pathStyle(), PathStyle());
  EXPECT_FALSE(art[0]->path()->pathStyle().strokePaint);
}

TEST_F(StartedKitTest, StrokePaintIsReadFromTheHost) {
  const HdiArtHandle handle = host.addPath(numberedSegments(2), false);
  // Each onlyPath call gets a new handle, which reads the style as the host holds it at that
  // moment.
  host.art(handle).style = kit_test::strokedStyle(true);
  EXPECT_TRUE(onlyPath()->path()->pathStyle().strokePaint);
  host.art(handle).style = kit_test::strokedStyle(false);
  EXPECT_FALSE(onlyPath()->path()->pathStyle().strokePaint);
}

// --- Bezier pieces ---

struct CountCase {
  int segments;
  bool closed;
  int32_t pieces;
};

class BezierCount : public StartedKitTest, public testing::WithParamInterface<CountCase> {};

TEST_P(BezierCount, PiecesFollowSegmentsAndClosing) {
  host.addPath(numberedSegments(GetParam().segments), GetParam().closed);
  EXPECT_EQ(onlyPath()->path()->bezierCount(), GetParam().pieces);
}

// An open path of n segments has n - 1 pieces, with none for 0 or 1 segment; a closed path has n
// pieces, with none when empty.
INSTANTIATE_TEST_SUITE_P(Paths, BezierCount,
                         testing::Values(CountCase{0, false, 0}, CountCase{1, false, 0},
                                         CountCase{2, false, 1}, CountCase{5, false, 4},
                                         CountCase{0, true, 0}, CountCase{1, true, 1},
                                         CountCase{3, true, 3}));

struct PieceCase {
  const char* label;
  int segments;
  bool closed;
  int32_t index;
  int from;
  int to;
};

class BezierAt : public StartedKitTest, public testing::WithParamInterface<PieceCase> {};

// Piece i runs from anchor 'from' through that anchor's out handle and the next anchor's in handle
// to anchor 'to'.
TEST_P(BezierAt, PieceJoinsTwoSegmentsInTheArtboardFrame) {
  const PieceCase& c = GetParam();
  host.addPath(numberedSegments(c.segments), c.closed);
  const std::unique_ptr<Bezier> piece = onlyPath()->path()->bezierAt(c.index);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->p0, anchor(c.from));
  EXPECT_EQ(piece->p1, outHandle(c.from));
  EXPECT_EQ(piece->p2, inHandle(c.to));
  EXPECT_EQ(piece->p3, anchor(c.to));
}

// Indices past the end clamp to the last piece and negative ones to the first; in a closed path
// the last piece runs from the last anchor back to anchor 0.
INSTANTIATE_TEST_SUITE_P(Pieces, BezierAt,
                         testing::Values(PieceCase{"OpenFirst", 4, false, 0, 0, 1},
                                         PieceCase{"OpenLast", 4, false, 2, 2, 3},
                                         PieceCase{"OpenBeyondLastIsLast", 4, false, 9, 2, 3},
                                         PieceCase{"NegativeIsFirst", 4, false, -1, 0, 1},
                                         PieceCase{"ClosedMiddle", 3, true, 1, 1, 2},
                                         PieceCase{"ClosedLastRunsBackToFirst", 3, true, 2, 2, 0},
                                         PieceCase{"ClosedBeyondLastIsLast", 3, true, 7, 2, 0}),
                         test_common::RowName());

class ShortPath : public StartedKitTest, public testing::WithParamInterface<bool> {};

TEST_P(ShortPath, SingleAnchorGivesAPieceAtThatAnchorAndAngleZero) {
  // With one anchor, every control point of the piece is that anchor, so the handles (1, 1) and
  // (9, 9) are ignored and the tangent angle is 0 for indices -1, 0 and 1.
  host.addPath({segment({4, 5}, {1, 1}, {9, 9})}, GetParam());
  const auto art = onlyPath();
  const PathOps* path = art->path();
  for (int32_t index : {-1, 0, 1}) {
    const std::unique_ptr<Bezier> piece = path->bezierAt(index);
    const ArtboardPoint onlyAnchor(4, -5);
    EXPECT_EQ(piece->p0, onlyAnchor);
    EXPECT_EQ(piece->p1, onlyAnchor);
    EXPECT_EQ(piece->p2, onlyAnchor);
    EXPECT_EQ(piece->p3, onlyAnchor);
    EXPECT_EQ(piece->tangentAngle(1.0).asRadians(), 0.0);
  }
  EXPECT_EQ(host.outOfRangeSegmentReads, 0);
}

TEST_P(ShortPath, EmptyPathGivesAPieceAtTheOrigin) {
  host.addPath({}, GetParam());
  // An empty path gives a piece whose points are all at the origin, and reads no segment out of
  // range.
  const std::unique_ptr<Bezier> piece = onlyPath()->path()->bezierAt(-1);
  EXPECT_EQ(piece->p0, ArtboardPoint());
  EXPECT_EQ(piece->p3, ArtboardPoint());
  EXPECT_EQ(piece->tangentAngle(1.0).asRadians(), 0.0);
  EXPECT_EQ(host.outOfRangeSegmentReads, 0);
}

INSTANTIATE_TEST_SUITE_P(OpenAndClosed, ShortPath, testing::Bool());

struct EndDirectionCase {
  const char* label;
  HdiPoint to;
  double angle;
};

class EndDirection : public StartedKitTest, public testing::WithParamInterface<EndDirectionCase> {};

TEST_P(EndDirection, LastPieceEndsAtTheAngleOfItsDirectionOnThePage) {
  host.addPath({segment(0, 0), segment(GetParam().to.x, GetParam().to.y)}, false);
  const auto art = onlyPath();
  const PathOps* path = art->path();
  // bezierCount() - 1 is the last piece, which on this two-segment open path is index 0.
  const std::unique_ptr<Bezier> last = path->bezierAt(path->bezierCount() - 1);
  EXPECT_DOUBLE_EQ(last->tangentAngle(1.0).asRadians(), GetParam().angle);
}

// The expected angle is that of the host-coordinate direction even though artboard points have y
// negated: (0, 10) gives pi / 2, and (3, 4) gives atan2(4, 3).
INSTANTIATE_TEST_SUITE_P(
    HostPaths, EndDirection,
    testing::Values(EndDirectionCase{"AlongX", {10, 0}, 0.0},
                    EndDirectionCase{"UpInHostCoordinates", {0, 10}, std::numbers::pi / 2},
                    EndDirectionCase{"DownInHostCoordinates", {0, -10}, -std::numbers::pi / 2},
                    EndDirectionCase{"Diagonal", {3, 4}, std::atan2(4.0, 3.0)}),
    test_common::RowName());

}  // namespace
