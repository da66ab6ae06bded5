/*
 * Tests the path data parser directly, in the file's own y-down coordinates. parsePathDataList
 * splits d into subpaths, each a PathData of segments with a closed flag. Quadratics and arcs must
 * become cubics that trace the same curve, which is checked by sampling points. Syntax errors
 * throw SyntaxError naming the command and its 1-based character position. parsePathDataAsDrawn
 * keeps everything before the first error, and formatPathDataList writes text that reads back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/svg/path_data.hpp"
#include "host/svg/path_data_arcs.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {
namespace {

// Keeps only the anchor points of each subpath, so rows can list positions without handles.
std::vector<std::vector<Point>> anchors(const std::vector<PathData>& paths) {
  std::vector<std::vector<Point>> out;
  for (const PathData& path : paths) {
    auto& points = out.emplace_back();
    for (const Segment& s : path.segments) points.push_back(s.p);
  }
  return out;
}

std::vector<bool> closedFlags(const std::vector<PathData>& paths) {
  std::vector<bool> out;
  for (const PathData& path : paths) out.push_back(path.closed);
  return out;
}

struct SubpathCase {
  const char* name;
  const char* d;
  std::vector<std::vector<Point>> anchors;
  std::vector<bool> closed;
};

class Subpaths : public ::testing::TestWithParam<SubpathCase> {};

// After z, a relative m counts from the subpath's start: 1,1 plus 1,0 gives 2,1. Drawing after z
// with no move starts a new subpath at that same start point. A move left at the end is dropped
// unless it is all there is.
TEST_P(Subpaths, SplitWhereSvgStartsANewOne) {
  const auto paths = parsePathDataList(GetParam().d);
  EXPECT_EQ(anchors(paths), GetParam().anchors);
  EXPECT_EQ(closedFlags(paths), GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Subpaths,
    ::testing::Values(
        SubpathCase{"Empty", "", {}, {}}, SubpathCase{"OnlySpaces", " \n\t", {}, {}},
        SubpathCase{"One", "M0 0 L1 1", {{{0, 0}, {1, 1}}}, {false}},
        SubpathCase{"TwoMoves",
                    "M0 0 L1 1 M5 5 L6 6",
                    {{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}},
                    {false, false}},
        SubpathCase{"RelativeMoveAfterClose",
                    "M1 1 h2 v2 z m1 0 h1",
                    {{{1, 1}, {3, 1}, {3, 3}}, {{2, 1}, {3, 1}}},
                    {true, false}},
        SubpathCase{"DrawingAfterCloseStartsAtTheStart",
                    "M0 0 L 1 1 z l 3 3",
                    {{{0, 0}, {1, 1}}, {{0, 0}, {3, 3}}},
                    {true, false}},
        SubpathCase{"TrailingMoveIsDropped", "M0 0 L1 1 Z M 2 2", {{{0, 0}, {1, 1}}}, {true}},
        SubpathCase{
            "MoveBeforeDrawingIsReplaced", "M 5 5 M 1 1 L 2 2", {{{1, 1}, {2, 2}}}, {false}},
        SubpathCase{"LoneMoveIsKeptWhenItIsAll", "M 7 8", {{{7, 8}}}, {false}},
        SubpathCase{"ClosedPoint", "M 7 8 Z", {{{7, 8}}}, {true}},
        SubpathCase{"DoubleCloseIsOne", "M0 0 L1 0 L1 1 Z Z", {{{0, 0}, {1, 0}, {1, 1}}}, {true}},
        SubpathCase{"ImplicitLinesAfterRelativeMove",
                    "m1 1 1 0 0 1 m 5 5 1 1",
                    {{{1, 1}, {2, 1}, {2, 2}}, {{7, 7}, {8, 8}}},
                    {false, false}}),
    [](const auto& param) { return param.param.name; });

// The point at t on the cubic from segment a to segment b.
Point cubicAt(const Segment& a, const Segment& b, double t) {
  // These are the Bernstein weights of a cubic, and they sum to 1. a.out and b.in are its two
  // inner control points.
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.p.x + w1 * a.out.x + w2 * b.in.x + w3 * b.p.x,
          w0 * a.p.y + w1 * a.out.y + w2 * b.in.y + w3 * b.p.y};
}

// The quadratic Bézier from p0 to p1 with control q, used as the reference curve.
Point quadAt(Point p0, Point q, Point p1, double t) {
  const double u = 1 - t;
  return {u * u * p0.x + 2 * u * t * q.x + t * t * p1.x,
          u * u * p0.y + 2 * u * t * q.y + t * t * p1.y};
}

struct QuadraticCase {
  const char* name;
  const char* d;
  // Each quadratic piece as start, control, end.
  std::vector<std::array<Point, 3>> pieces;
};

class Quadratics : public ::testing::TestWithParam<QuadraticCase> {};

// Ends must match exactly. Five interior samples must agree within 1e-12, which holds only if the
// cubic controls are exactly two thirds of the way from each end towards q.
TEST_P(Quadratics, BecomeCubicsTracingTheSameCurve) {
  const auto paths = parsePathDataList(GetParam().d);
  ASSERT_EQ(paths.size(), 1u);
  const auto& s = paths[0].segments;
  ASSERT_EQ(s.size(), GetParam().pieces.size() + 1);
  for (std::size_t i = 0; i < GetParam().pieces.size(); ++i) {
    const auto& [p0, q, p1] = GetParam().pieces[i];
    EXPECT_EQ(s[i].p, p0);
    EXPECT_EQ(s[i + 1].p, p1);
    for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
      const Point c = cubicAt(s[i], s[i + 1], t), e = quadAt(p0, q, p1, t);
      EXPECT_NEAR(c.x, e.x, 1e-12) << "piece " << i << " t " << t;
      EXPECT_NEAR(c.y, e.y, 1e-12) << "piece " << i << " t " << t;
    }
  }
}

// A smooth T mirrors the last control through the current point: 3,6 through 6,0 gives 9,-6, and
// the next one gives 9,-6 through 12,0, which is 15,6.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quadratics,
    ::testing::Values(QuadraticCase{"Absolute", "M0 0 Q 5 10 10 0", {{{{0, 0}, {5, 10}, {10, 0}}}}},
                      QuadraticCase{"Relative", "M1 1 q 3 6 6 0", {{{{1, 1}, {4, 7}, {7, 1}}}}},
                      QuadraticCase{"ImplicitRepeat",
                                    "M0 0 Q 1 2 3 0 4 -3 6 0",
                                    {{{{0, 0}, {1, 2}, {3, 0}}}, {{{3, 0}, {4, -3}, {6, 0}}}}},
                      QuadraticCase{"SmoothMirrorsTheControl",
                                    "M0 0 Q 3 6 6 0 T 12 0",
                                    {{{{0, 0}, {3, 6}, {6, 0}}}, {{{6, 0}, {9, -6}, {12, 0}}}}},
                      QuadraticCase{"RelativeSmoothChain",
                                    "M0 0 q 3 6 6 0 t 6 0 6 0",
                                    {{{{0, 0}, {3, 6}, {6, 0}}},
                                     {{{6, 0}, {9, -6}, {12, 0}}},
                                     {{{12, 0}, {15, 6}, {18, 0}}}}},
                      QuadraticCase{"SmoothFirstUsesTheCurrentPoint",
                                    "M0 0 T 6 3",
                                    {{{{0, 0}, {0, 0}, {6, 3}}}}}),
    [](const auto& param) { return param.param.name; });

// A T whose previous command is not a quadratic takes the current point 3,0 as its control. The
// cubic handles then fall on the chord at 3,0 and 3 + 2/3 × 3 = 4.
TEST(Quadratics, SmoothAfterACubicUsesTheCurrentPoint) {
  const auto paths = parsePathDataList("M0 0 C 1 1 2 1 3 0 T 6 0");
  const auto& s = paths.at(0).segments;
  ASSERT_EQ(s.size(), 3u);
  // The control is the current point, so the piece is straight: handles on the line.
  EXPECT_EQ(s[1].out, (Point{3, 0}));
  EXPECT_EQ(s[2].in, (Point{4, 0}));
}

// S mirrors only a previous cubic's handle. After Q, the first control is the current point 6,0.
TEST(Quadratics, CubicSmoothAfterAQuadraticStartsRetracted) {
  const auto paths = parsePathDataList("M0 0 Q 3 6 6 0 S 10 5 12 0");
  const auto& s = paths.at(0).segments;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[1].out, (Point{6, 0}));
  EXPECT_EQ(s[2].in, (Point{10, 5}));
}

struct ArcCase {
  const char* name;
  const char* d;
  Point centre;
  double rx, ry, rotationDegrees;
  std::size_t pieces;
  Point passesThrough;  // an anchor the arc must have (a quarter point)
};

class Arcs : public ::testing::TestWithParam<ArcCase> {};

// (x, y) in the ellipse's own frame, divided by its radii: 1 on the ellipse.
double ellipseRadius(const ArcCase& c, Point p) {
  // Rotates the offset from the centre by −phi into the ellipse's axes. Dividing by the radii then
  // gives a value that is exactly 1 on the ellipse.
  const double phi = c.rotationDegrees * std::numbers::pi / 180;
  const double dx = p.x - c.centre.x, dy = p.y - c.centre.y;
  const double x = std::cos(phi) * dx + std::sin(phi) * dy;
  const double y = -std::sin(phi) * dx + std::cos(phi) * dy;
  return std::hypot(x / c.rx, y / c.ry);
}

// Each piece is sampled along its length. One anchor must also fall within 1e-6 of passesThrough,
// which shows the arc went round the side the flags choose.
TEST_P(Arcs, PiecesLieOnTheTrueEllipse) {
  const ArcCase& c = GetParam();
  const auto paths = parsePathDataList(c.d);
  ASSERT_EQ(paths.size(), 1u);
  const auto& s = paths[0].segments;
  ASSERT_EQ(s.size(), c.pieces + 1);
  bool passed = false;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    // 0.125 is exact in binary, so t reaches 1.0 exactly and gives nine samples per piece.
    for (double t = 0; t <= 1.0; t += 0.125) {
      // A 90-degree cubic strays from the circle by under 3e-4 of the radius.
      EXPECT_NEAR(ellipseRadius(c, cubicAt(s[i], s[i + 1], t)), 1, 3e-4) << "piece " << i;
    }
    if (std::hypot(s[i + 1].p.x - c.passesThrough.x, s[i + 1].p.y - c.passesThrough.y) < 1e-6) {
      passed = true;
    }
  }
  EXPECT_TRUE(passed) << "no anchor at " << c.passesThrough.x << "," << c.passesThrough.y;
}

// Flags are single characters. In "A10,10,0,1,10,-10" the "10" is sweep 1 followed by x 0, and in
// "00-10" both flags are 0. A radius of 1 cannot span a chord of 10, so it is scaled up to 5 about
// the centre 5,0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arcs,
    ::testing::Values(
        // y grows downward, so sweep 1 turns from +x towards +y.
        ArcCase{"HalfCircleSweep", "M10 0 A10 10 0 0 1 -10 0", {0, 0}, 10, 10, 0, 2, {0, 10}},
        ArcCase{"HalfCircleAgainst", "M10 0 A10 10 0 0 0 -10 0", {0, 0}, 10, 10, 0, 2, {0, -10}},
        ArcCase{"Relative", "M10 5 a10 10 0 0 1 -20 0", {0, 5}, 10, 10, 0, 2, {0, 15}},
        ArcCase{"QuarterIsOnePiece", "M10 0 A10 10 0 0 1 0 10", {0, 0}, 10, 10, 0, 1, {0, 10}},
        ArcCase{"LargeArcThreeQuarters", "M10 0 A10 10 0 1 0 0 10", {0, 0}, 10, 10, 0, 3, {-10, 0}},
        ArcCase{"SmallArcFlagsWithoutSeparators",
                "M10 0a10 10 0 00-10 -10",
                {0, 0},
                10,
                10,
                0,
                1,
                {0, -10}},
        ArcCase{
            "FlagsRunIntoTheEndpoint", "M10 0A10,10,0,1,10,-10", {0, 0}, 10, 10, 0, 3, {-10, 0}},
        ArcCase{"RadiiTooSmallAreScaledUp", "M0 0 A1 1 0 0 1 10 0", {5, 0}, 5, 5, 0, 2, {5, -5}},
        ArcCase{"NegativeRadiiCountAsPositive",
                "M10 0 A-10 -10 0 0 1 -10 0",
                {0, 0},
                10,
                10,
                0,
                2,
                {0, 10}},
        ArcCase{"Ellipse", "M20 0 A20 10 0 0 1 -20 0", {0, 0}, 20, 10, 0, 2, {0, 10}},
        // A 20 x 10 ellipse turned 30 degrees, from its +x end to its +y end.
        ArcCase{"RotatedEllipse",
                "M 17.320508075688775 10 A 20 10 30 0 1 -5 8.660254037844387",
                {0, 0},
                20,
                10,
                30,
                1,
                {-5, 8.660254037844387}},
        // Radii 1:2 turned 45 degrees along the chord, scaled up to reach.
        ArcCase{"RotatedScaledUp",
                "M 0 0 A 1 2 45 0 1 10 10",
                {5, 5},
                std::sqrt(50.0),
                2 * std::sqrt(50.0),
                45,
                2,
                {15, -5}}),
    [](const auto& param) { return param.param.name; });

// However the arc is cut into pieces, its last anchor must be exactly 2.9,-1.3. The relative arc
// then starts from that exact point, so it ends at 2.9 + 0.3, -1.3 + 0.3.
TEST(Arcs, EndExactlyOnTheGivenEndpoint) {
  const auto paths = parsePathDataList("M0.1 0.2 A 3.3 1.7 17 1 1 2.9 -1.3 a 0.7 0.7 0 0 0 .3 .3");
  const auto& s = paths.at(0).segments;
  bool found = false;
  for (const Segment& seg : s) found = found || seg.p == Point{2.9, -1.3};
  EXPECT_TRUE(found);
  EXPECT_EQ(s.back().p, (Point{2.9 + 0.3, -1.3 + 0.3}));
}

// A zero radius turns the arc into a straight line whose handles are retracted onto the anchors.
TEST(Arcs, ZeroRadiusIsALine) {
  const auto paths = parsePathDataList("M0 0 A 0 5 0 0 1 10 0");
  const auto& s = paths.at(0).segments;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].out, (Point{0, 0}));
  EXPECT_EQ(s[1].in, (Point{10, 0}));
  EXPECT_EQ(s[1].p, (Point{10, 0}));
}

// An arc that ends where it starts adds no anchor.
TEST(Arcs, SameEndpointsDrawNothing) {
  const auto paths = parsePathDataList("M3 4 L 5 5 A 5 5 0 0 1 5 5");
  EXPECT_EQ(anchors(paths), (std::vector<std::vector<Point>>{{{3, 4}, {5, 5}}}));
}

// The endpoint lies on the unit circle at the given angle and is printed with the six decimals of
// to_string. The large flag is set past 180 degrees. Expected pieces are ceil(degrees / 90): 90
// gives 1, 100 gives 2 and 350 gives 4.
TEST(Arcs, PieceCountFollowsTheSweptAngle) {
  for (int degrees = 10; degrees < 360; degrees += 10) {
    const double a = degrees * std::numbers::pi / 180;
    const std::string d = "M 1 0 A 1 1 0 " + std::string(degrees > 180 ? "1" : "0") + " 1 " +
                          std::to_string(std::cos(a)) + " " + std::to_string(std::sin(a));
    const auto paths = parsePathDataList(d);
    const std::size_t expected = static_cast<std::size_t>(std::ceil(degrees / 90.0 - 1e-6));
    EXPECT_EQ(paths.at(0).segments.size(), expected + 1) << d;
  }
}

struct BadCase {
  const char* name;
  const char* d;
  const char* message;
};

class BadPathData : public ::testing::TestWithParam<BadCase> {};

// The message must match exactly. Positions are 1-based: in "M 0 0 L 1e 5", the bad "1e" starts at
// character 9. A number missing at the end is placed one past the last character, at 10 for the
// 9-character "M 0 0 L 5".
TEST_P(BadPathData, ThrowsNamingWhatAndWhere) {
  try {
    parsePathDataList(GetParam().d);
    FAIL() << "parsed";
  } catch (const SyntaxError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPathData,
    ::testing::Values(
        BadCase{"NoMoveFirst", "L 1 1", "d must start with 'M', not \"L\" at character 1 of d"},
        BadCase{"BadExponent", "M 0 0 L 1e 5", "bad number \"1e\" in d at character 9 of d"},
        BadCase{"MissingNumber", "M 0 0 L 5", "missing number for 'L' in d at character 10 of d"},
        BadCase{"UnknownCommand", "M 0 0 X 1 1", "unknown command 'X' in d at character 7 of d"},
        BadCase{"StrayCharacter", "M 0 0 L 1 1 #", "unexpected \"#\" in d at character 13 of d"},
        BadCase{"BadArcFlag", "M 0 0 A 1 1 0 2 0 3 3",
                "arc flag for 'A' must be 0 or 1 at character 15 of d"},
        BadCase{"ArcMissingEndpoint", "M0 0 a1 1 0 0 1 5",
                "missing number for 'a' in d at character 18 of d"},
        BadCase{"QuadraticShort", "M0 0 Q 1 1 2",
                "missing number for 'Q' in d at character 13 of d"},
        BadCase{"DoubleComma", "M 0,,0", "missing number for 'M' in d at character 5 of d"}),
    [](const auto& param) { return param.param.name; });

// Renderers draw d up to the command where it goes wrong; so does the host.
struct DrawnCase {
  const char* name;
  const char* d;
  std::vector<std::vector<Point>> anchors;
  std::string error;
};

class DrawnUpToTheError : public ::testing::TestWithParam<DrawnCase> {};

// The paths and the error text come back together. An empty error means the whole of d was read.
TEST_P(DrawnUpToTheError, KeepsEveryCommandBeforeIt) {
  const DrawnPathData drawn = parsePathDataAsDrawn(GetParam().d);
  EXPECT_EQ(anchors(drawn.paths), GetParam().anchors);
  EXPECT_EQ(drawn.error, GetParam().error);
}

// An L repeat cut short keeps its complete pairs, so the lone "3" is dropped. A C without all six
// numbers adds none of its curve. A lone move before the error stays as a one-anchor subpath. d
// that does not start with a move draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnUpToTheError,
    ::testing::Values(DrawnCase{"Whole", "M0 0 L1 1", {{{0, 0}, {1, 1}}}, ""},
                      DrawnCase{"CommandWithoutNumbers",
                                "M 17,5 3,19 h 11 v -3 l 1,-1 1,-1 h ",
                                {{{17, 5}, {3, 19}, {14, 19}, {14, 16}, {15, 15}, {16, 14}}},
                                "missing number for 'h' in d at character 37 of d"},
                      DrawnCase{"RepeatCutShort",
                                "M0 0 L1 1 2 2 3",
                                {{{0, 0}, {1, 1}, {2, 2}}},
                                "missing number for 'L' in d at character 16 of d"},
                      DrawnCase{"CurveCutShortDrawsNoneOfIt",
                                "M0 0 L1 1 C 2 2 3 3",
                                {{{0, 0}, {1, 1}}},
                                "missing number for 'C' in d at character 20 of d"},
                      DrawnCase{"TruncatedArc",
                                "M0 0 L1 1 a1 1 0 0 1 5",
                                {{{0, 0}, {1, 1}}},
                                "missing number for 'a' in d at character 23 of d"},
                      DrawnCase{"KeepsEarlierSubpaths",
                                "M0 0 L1 1 M5 5 L6 6 M 7 7 #",
                                {{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}},
                                "unexpected \"#\" in d at character 27 of d"},
                      DrawnCase{"KeepsAClosedSubpath",
                                "M0 0 L1 1 L1 0 Z L",
                                {{{0, 0}, {1, 1}, {1, 0}}},
                                "missing number for 'L' in d at character 19 of d"},
                      DrawnCase{"LoneMoveBeforeTheError",
                                "M 3 4 X",
                                {{{3, 4}}},
                                "unknown command 'X' in d at character 7 of d"},
                      DrawnCase{"NoMoveFirstDrawsNothing",
                                "L 1 1",
                                {},
                                "d must start with 'M', not \"L\" at character 1 of d"}),
    [](const auto& param) { return param.param.name; });

// The closed subpath is written with an explicit line back to 0,0 before Z. The quadratic becomes
// a cubic whose first control is 11 + 2/3 × 2 = 12.333333333333334. Numbers are written so they
// read back exactly, so the reparsed segments compare equal.
TEST(PathDataFormat, WritesEverySubpathAndReadsBackTheSame) {
  const char* d = "M0 0 C 1 2 3 4 5 6 L 0.1 0.30000000000000004 Z M 10 10 L 11 12 Q 13 14 15 10";
  const auto paths = parsePathDataList(d);
  const std::string text = formatPathDataList(paths);
  EXPECT_EQ(text,
            "M 0,0 C 1,2 3,4 5,6 L 0.1,0.30000000000000004 L 0,0 Z M 10,10 L 11,12 C "
            "12.333333333333334,13.333333333333334 13.666666666666666,12.666666666666666 15,10");
  const auto again = parsePathDataList(text);
  ASSERT_EQ(again.size(), paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(again[i].segments, paths[i].segments);
    EXPECT_EQ(again[i].closed, paths[i].closed);
  }
}

TEST(PathDataFormat, NoSubpathsIsEmpty) {
  EXPECT_EQ(formatPathDataList({}), "");
}

// parsePathData takes a single subpath, so a second M is an error. Empty text gives no segments,
// and a half turn gives two pieces and so three segments.
TEST(PathDataSingle, RefusesSeveralSubpaths) {
  EXPECT_THROW(parsePathData("M0 0 L1 1 M 2 2 L 3 3"), SyntaxError);
  EXPECT_EQ(parsePathData("").segments.size(), 0u);
  EXPECT_EQ(parsePathData("M0 0 A 1 1 0 0 1 2 0").segments.size(), 3u);
}

}  // namespace
}  // namespace host::svg_detail
