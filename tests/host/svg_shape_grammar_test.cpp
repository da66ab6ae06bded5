/*
 * Unit tests for the svg_detail helpers. Length parsing and resolution turn text into user units
 * against a LengthContext. shapeOutline turns one basic shape element, parsed with pugixml, into
 * Bezier segments or into a reason nothing is drawn. isShapeElement recognises shape tag names.
 * The tests check anchor order, sample the cubics to test curve accuracy, and compare exact error
 * messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/svg/lengths.hpp"
#include "host/svg/shapes.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {
namespace {

struct LengthCase {
  const char* name;
  const char* text;
  PercentOf percentOf;
  double expected;  // user units, in a 200 x 100 viewport with 10px fonts
};

class Lengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Lengths, ResolveToUserUnits) {
  // These are the viewport width, viewport height and font size given in the comment on expected.
  const LengthContext context{200, 100, 10};
  const Length length = parseLength(GetParam().text, "stroke-width");
  EXPECT_NEAR(resolveLength(length, context, GetParam().percentOf), GetParam().expected, 1e-12);
}

// Worked values: 3pt is 4px, 1pc is 16px, 1in is 96px, em is the font size 10, and ex is half of
// it. The diagonal for percentages is sqrt((200² + 100²) / 2) ≈ 158.11, so 10% is ≈ 15.81. In
// "1e1px" the exponent is read before the unit, giving 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lengths,
    ::testing::Values(LengthCase{"Plain", "2.5", PercentOf::Diagonal, 2.5},
                      LengthCase{"Spaces", " 3 ", PercentOf::Diagonal, 3},
                      LengthCase{"Px", "4px", PercentOf::Diagonal, 4},
                      LengthCase{"PxUpper", "4PX", PercentOf::Diagonal, 4},
                      LengthCase{"Pt", "3pt", PercentOf::Diagonal, 4},
                      LengthCase{"Pc", "1pc", PercentOf::Diagonal, 16},
                      LengthCase{"Mm", "25.4mm", PercentOf::Diagonal, 96},
                      LengthCase{"Cm", "2.54cm", PercentOf::Diagonal, 96},
                      LengthCase{"In", "0.5in", PercentOf::Diagonal, 48},
                      LengthCase{"Em", "1.5em", PercentOf::Diagonal, 15},
                      LengthCase{"Ex", "1ex", PercentOf::Diagonal, 5},
                      LengthCase{"ExponentThenUnit", "1e1px", PercentOf::Diagonal, 10},
                      LengthCase{"ExponentThenEm", "1e1em", PercentOf::Diagonal, 100},
                      LengthCase{"PercentOfWidth", "10%", PercentOf::Width, 20},
                      LengthCase{"PercentOfHeight", "10%", PercentOf::Height, 10},
                      LengthCase{"PercentOfDiagonal", "10%", PercentOf::Diagonal,
                                 std::sqrt((200.0 * 200 + 100 * 100) / 2) / 10},
                      LengthCase{"Negative", "-2mm", PercentOf::Diagonal, -2 * 96 / 25.4}),
    [](const auto& param) { return param.param.name; });

TEST(Lengths, BadOnesThrowNamingTheProperty) {
  // Spaces around a length are allowed (the Spaces row), but a space between number and unit is
  // refused. So are trailing text, a lone exponent and a double sign.
  for (const char* text : {"", "px", "1 px", "1furlong", "1e", "--1", "1px2"}) {
    try {
      parseLength(text, "stroke-width");
      ADD_FAILURE() << "read \"" << text << "\"";
    } catch (const SyntaxError& e) {
      EXPECT_NE(std::string(e.what()).find("in stroke-width"), std::string::npos) << e.what();
    }
    // The non-throwing form must refuse the same texts by returning an empty result.
    EXPECT_FALSE(tryParseLength(text)) << text;
  }
  // tryParseLength keeps the unit as given and does not resolve it to user units.
  EXPECT_EQ(tryParseLength("2pt"), (Length{2, LengthUnit::Pt}));
}

// The outline of the single element in `markup`.
ShapeOutline outlineOf(const std::string& markup, LengthContext context = {200, 100, 16}) {
  // The default context is a 200 x 100 viewport with 16px fonts, unlike the 10px fonts in the
  // length tests.
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(markup.c_str()));
  // Only the document's first child is outlined, so markup must hold a single element.
  return shapeOutline(doc.first_child(), context);
}

std::vector<Point> anchors(const ShapeOutline& outline) {
  std::vector<Point> out;
  // at(0) throws when nothing was drawn, so callers check paths first.
  for (const Segment& s : outline.paths.at(0).segments) out.push_back(s.p);
  return out;
}

struct ShapeCase {
  const char* name;
  const char* markup;
  std::vector<Point> anchors;
  bool closed;
};

class ShapeAnchors : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeAnchors, StartWhereSvgStartsAndGoClockwise) {
  const ShapeOutline outline = outlineOf(GetParam().markup);
  // On failure the output shows the reason the shape drew nothing.
  ASSERT_EQ(outline.paths.size(), 1u) << outline.nothingDrawn;
  EXPECT_EQ(anchors(outline), GetParam().anchors);
  EXPECT_EQ(outline.paths[0].closed, GetParam().closed);
}

// With units, x is 1in = 96 and y is 10% of height 100 = 10; the width is 50% of 200, so the right
// edge is at 196, and 6pt = 8 puts the bottom at 18. A negative rx counts as unset and takes ry.
// With rx 20, ry follows at 20, and the radii clamp to 5 and 3, so the straight sides vanish and 4
// anchors remain. A point list that repeats its start drops the repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeAnchors,
    ::testing::Values(
        ShapeCase{"Rect",
                  R"(<rect x="1" y="2" width="10" height="5"/>)",
                  {{1, 2}, {11, 2}, {11, 7}, {1, 7}},
                  true},
        ShapeCase{"RectDefaultsToOrigin",
                  R"(<rect width="3" height="4"/>)",
                  {{0, 0}, {3, 0}, {3, 4}, {0, 4}},
                  true},
        ShapeCase{"RectWithUnitsAndPercent",
                  R"(<rect x="1in" y="10%" width="50%" height="6pt"/>)",
                  {{96, 10}, {196, 10}, {196, 18}, {96, 18}},
                  true},
        ShapeCase{"RoundedRect",
                  R"(<rect x="0" y="0" width="10" height="6" rx="2" ry="1"/>)",
                  {{2, 0}, {8, 0}, {10, 1}, {10, 5}, {8, 6}, {2, 6}, {0, 5}, {0, 1}},
                  true},
        ShapeCase{"OnlyRxGivenSetsRy",
                  R"(<rect width="10" height="6" rx="2"/>)",
                  {{2, 0}, {8, 0}, {10, 2}, {10, 4}, {8, 6}, {2, 6}, {0, 4}, {0, 2}},
                  true},
        ShapeCase{"OnlyRyGivenSetsRx",
                  R"(<rect width="10" height="6" ry="2"/>)",
                  {{2, 0}, {8, 0}, {10, 2}, {10, 4}, {8, 6}, {2, 6}, {0, 4}, {0, 2}},
                  true},
        ShapeCase{"NegativeRxIsAuto",
                  R"(<rect width="10" height="6" rx="-1" ry="2"/>)",
                  {{2, 0}, {8, 0}, {10, 2}, {10, 4}, {8, 6}, {2, 6}, {0, 4}, {0, 2}},
                  true},
        ShapeCase{"RadiiClampToHalfTheSides",
                  R"(<rect width="10" height="6" rx="20"/>)",
                  {{5, 0}, {10, 3}, {5, 6}, {0, 3}},
                  true},
        ShapeCase{"ZeroRxIsSquare",
                  R"(<rect width="10" height="6" rx="0" ry="3"/>)",
                  {{0, 0}, {10, 0}, {10, 6}, {0, 6}},
                  true},
        ShapeCase{
            "Circle", R"(<circle cx="5" cy="5" r="2"/>)", {{7, 5}, {5, 7}, {3, 5}, {5, 3}}, true},
        ShapeCase{"Ellipse",
                  R"(<ellipse cx="5" cy="5" rx="3" ry="1"/>)",
                  {{8, 5}, {5, 6}, {2, 5}, {5, 4}},
                  true},
        ShapeCase{"EllipseAutoRadius",
                  R"(<ellipse rx="3" ry="auto"/>)",
                  {{3, 0}, {0, 3}, {-3, 0}, {0, -3}},
                  true},
        ShapeCase{"Line",
                  R"(<line x1="1" y1="2" x2="3mm" y2="4"/>)",
                  {{1, 2}, {3 * 96 / 25.4, 4}},
                  false},
        ShapeCase{"LineDefaults", R"(<line x2="3"/>)", {{0, 0}, {3, 0}}, false},
        ShapeCase{"Polyline",
                  R"(<polyline points="0,0 10,0 10 10,-5-5"/>)",
                  {{0, 0}, {10, 0}, {10, 10}, {-5, -5}},
                  false},
        ShapeCase{"Polygon",
                  R"(<polygon points=" 0 0,10 0 10 10 "/>)",
                  {{0, 0}, {10, 0}, {10, 10}},
                  true},
        ShapeCase{"PolygonBackToStart",
                  R"(<polygon points="0 0 10 0 10 10 0 0"/>)",
                  {{0, 0}, {10, 0}, {10, 10}},
                  true},
        ShapeCase{"PrefixedName",
                  R"(<svg:rect xmlns:svg="http://www.w3.org/2000/svg" width="1" height="1"/>)",
                  {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                  true}),
    [](const auto& param) { return param.param.name; });

// (x, y) scaled onto the unit circle: 1 on the ellipse.
double ellipseRadius(Point p, Point centre, double rx, double ry) {
  return std::hypot((p.x - centre.x) / rx, (p.y - centre.y) / ry);
}

// This evaluates the cubic from a.p to b.p with Bernstein weights, using a.out and b.in as the
// control points.
Point cubicAt(const Segment& a, const Segment& b, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.p.x + w1 * a.out.x + w2 * b.in.x + w3 * b.p.x,
          w0 * a.p.y + w1 * a.out.y + w2 * b.in.y + w3 * b.p.y};
}

TEST(ShapeCurves, EllipseQuartersLieOnTheEllipse) {
  const ShapeOutline outline = outlineOf(R"(<ellipse cx="5" cy="-3" rx="30" ry="10"/>)");
  const auto& s = outline.paths.at(0).segments;
  ASSERT_EQ(s.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // The outline is closed, so the last quarter runs back to the first anchor.
    const Segment& next = s[(i + 1) % 4];
    for (double t = 0; t <= 1; t += 0.125) {
      // Nine samples per quarter are taken; the tolerance allows for a cubic only approximating an
      // elliptical arc.
      EXPECT_NEAR(ellipseRadius(cubicAt(s[i], next, t), {5, -3}, 30, 10), 1, 3e-4);
    }
  }
}

TEST(ShapeCurves, RoundedCornersAreQuarterEllipsesAndSidesStraight) {
  const ShapeOutline outline =
      outlineOf(R"(<rect x="1" y="1" width="10" height="6" rx="2" ry="1"/>)");
  const auto& s = outline.paths.at(0).segments;
  ASSERT_EQ(s.size(), 8u);
  // Sides from even anchors to odd ones are straight; corners go odd to even.
  for (std::size_t i = 0; i < 8; i += 2) {
    // A handle equal to its anchor means the side leaving or entering it is straight.
    EXPECT_EQ(s[i].out, s[i].p) << i;
    EXPECT_EQ(s[i + 1].in, s[i + 1].p) << i;
  }
  // Top right corner: centre (9, 2).
  for (double t = 0; t <= 1; t += 0.125) {
    EXPECT_NEAR(ellipseRadius(cubicAt(s[1], s[2], t), {9, 2}, 2, 1), 1, 3e-4);
  }
  // The last corner ends on the first anchor: its handle is the first one's in.
  EXPECT_NEAR(s[0].in.x, 3 - 2 * 0.5522847498307936, 1e-12);
  EXPECT_EQ(s[0].in.y, 1);
}

struct EmptyCase {
  const char* name;
  const char* markup;
  const char* why;
};

class ShapesDrawingNothing : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(ShapesDrawingNothing, SayWhy) {
  const ShapeOutline outline = outlineOf(GetParam().markup);
  EXPECT_TRUE(outline.paths.empty());
  EXPECT_EQ(outline.nothingDrawn, GetParam().why);
}

// A missing width or radius counts as 0 and is reported as 0, apart from negative values. An
// ellipse with no radii reports rx first. An empty point list gets the same message as one point.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapesDrawingNothing,
    ::testing::Values(
        EmptyCase{"RectWithoutWidth", R"(<rect height="5"/>)", "width is 0"},
        EmptyCase{"RectZeroHeight", R"(<rect width="5" height="0"/>)", "height is 0"},
        EmptyCase{"RectNegative", R"(<rect width="-5" height="5"/>)", "width is negative"},
        EmptyCase{"CircleWithoutR", R"(<circle cx="5"/>)", "r is 0"},
        EmptyCase{"CircleNegative", R"(<circle r="-1"/>)", "r is negative"},
        EmptyCase{"EllipseWithoutRadii", R"(<ellipse/>)", "rx is 0"},
        EmptyCase{"EllipseZeroRy", R"(<ellipse rx="2" ry="0"/>)", "ry is 0"},
        EmptyCase{"PolylineOnePoint", R"(<polyline points="1 1"/>)",
                  "points has fewer than two points"},
        EmptyCase{"PolygonNoPoints", R"(<polygon/>)", "points has fewer than two points"},
        EmptyCase{"NotAShape", R"(<path/>)", "<path> is not a shape"}),
    [](const auto& param) { return param.param.name; });

TEST(ShapeErrors, UnreadableGeometryThrows) {
  for (const char* markup : {R"(<rect width="wide" height="5"/>)", R"(<circle r="5 5"/>)",
                             R"(<line x1="1q"/>)", R"(<polyline points="1 2 3"/>)",
                             R"(<polygon points="1 2 # 4"/>)", R"(<ellipse rx="1e" ry="2"/>)"}) {
    // Unreadable geometry throws rather than being reported through nothingDrawn.
    EXPECT_THROW(outlineOf(markup), SyntaxError) << markup;
  }
  try {
    outlineOf(R"(<polyline points="1 2 3"/>)");
  } catch (const SyntaxError& e) {
    // The message gives the count of numbers found, here 3.
    EXPECT_EQ(std::string(e.what()), "points has an odd count of numbers (3)");
  }
  try {
    outlineOf(R"(<rect width="wide" height="5"/>)");
  } catch (const SyntaxError& e) {
    EXPECT_EQ(std::string(e.what()), "bad length \"wide\" in width");
  }
}

TEST(ShapeNames, AreTheSixBasicShapes) {
  for (const char* name : {"rect", "circle", "ellipse", "line", "polyline", "polygon"}) {
    EXPECT_TRUE(isShapeElement(name)) << name;
  }
  EXPECT_FALSE(isShapeElement("path"));
  // The match is case-sensitive, so "Rect" is not a shape.
  EXPECT_FALSE(isShapeElement("Rect"));
}

}  // namespace
}  // namespace host::svg_detail
