/*
 * Tests how paint is read into a PaintStyle and how a PaintStyle is written. Reading covers
 * presentation attributes, style attributes, style sheets and what groups pass down. Writing
 * checks the style attribute saved for new art. styleOf puts the given attributes on a one-line
 * path and returns the style it reads as. writtenPath inserts a path into an empty document and
 * cuts its element out of svgText. Read colours come back as RGB, while a written gray is treated
 * as an amount of ink.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_name.hpp"
#include "same_document.hpp"
#include "svg_test_support.hpp"

namespace host {
namespace {

using test::firstArt;
using test::readBody;

// A pointer to Color::fromRgb, so the rows below can write rgb(r, g, b) with fractions from 0 to
// 1.
constexpr auto rgb = &Color::fromRgb;

// Only kind and gray are set; every other field keeps its default.
Color gray(double g) {
  Color c;
  c.kind = Color::Kind::Gray;
  c.gray = g;
  return c;
}

PaintStyle styleOf(const std::string& attributes) {
  const Document doc = readBody("<path " + attributes + " d=\"M 0 0 L 1 1\"/>");
  return firstArt(doc).style;
}

// These are SVG's initial values. A cap of 0 and a join of 0 are what an unstyled path reads as,
// and the miter limit is 4.
TEST(PaintReading, DefaultsAreBlackFillAndNoStroke) {
  const PaintStyle s = styleOf("");
  EXPECT_TRUE(s.fillPaint);
  EXPECT_EQ(s.fillColor, rgb(0, 0, 0));
  EXPECT_FALSE(s.strokePaint);
  EXPECT_EQ(s.strokeWidth, 1);
  EXPECT_EQ(s.cap, 0);
  EXPECT_EQ(s.join, 0);
  EXPECT_EQ(s.miterLimit, 4);
  EXPECT_TRUE(s.dash.empty());
  EXPECT_FALSE(s.evenOdd);
}

struct ColourCase {
  const char* name;
  const char* text;
  Color expected;
};

class ColourForms : public ::testing::TestWithParam<ColourCase> {};

// Each row's text goes into a stroke attribute. The expected channels are bytes over 255: "#f80"
// doubles each digit, so green is 0x88 = 136/255, and 51 in rgb() is 0.2. Colour names ignore case
// ("Blue"), and green is 128/255, not 1.
TEST_P(ColourForms, ReadAsRgb) {
  const PaintStyle s = styleOf(std::string("stroke=\"") + GetParam().text + "\"");
  EXPECT_TRUE(s.strokePaint);
  EXPECT_EQ(s.strokeColor, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourForms,
    ::testing::Values(ColourCase{"LongHex", "#ff8000", rgb(1, 128 / 255.0, 0)},
                      ColourCase{"UpperCaseHex", "#FF8000", rgb(1, 128 / 255.0, 0)},
                      ColourCase{"ShortHex", "#f80", rgb(1, 136 / 255.0, 0)},
                      ColourCase{"RgbFunction", "rgb(255, 0,51)", rgb(1, 0, 0.2)},
                      ColourCase{"RgbPercent", "rgb(100%,50%,0%)", rgb(1, 0.5, 0)},
                      ColourCase{"Black", "black", rgb(0, 0, 0)},
                      ColourCase{"White", "white", rgb(1, 1, 1)},
                      ColourCase{"Red", "red", rgb(1, 0, 0)},
                      ColourCase{"Green", "green", rgb(0, 128 / 255.0, 0)},
                      ColourCase{"Blue", "Blue", rgb(0, 0, 1)},
                      ColourCase{"Gray", "gray", rgb(128 / 255.0, 128 / 255.0, 128 / 255.0)},
                      ColourCase{"Grey", "grey", rgb(128 / 255.0, 128 / 255.0, 128 / 255.0)}),
    test_common::RowName());

// square reads as cap 2 and bevel as join 2. The dash list mixes a comma and spaces and still
// gives 4, 2, 1. The px unit is dropped from 2.5px.
TEST(PaintReading, StrokePropertiesMapToTheStyle) {
  const PaintStyle s =
      styleOf(R"x(fill="none" stroke="red" stroke-width="2.5px" stroke-linecap="square" )x"
              R"x(stroke-linejoin="bevel" stroke-miterlimit="7" stroke-dasharray="4, 2 1" )x"
              R"x(stroke-dashoffset="1.5" fill-rule="evenodd")x");
  EXPECT_FALSE(s.fillPaint);
  EXPECT_TRUE(s.strokePaint);
  EXPECT_EQ(s.strokeWidth, 2.5);
  EXPECT_EQ(s.cap, 2);
  EXPECT_EQ(s.join, 2);
  EXPECT_EQ(s.miterLimit, 7);
  EXPECT_EQ(s.dash, (std::vector<double>{4, 2, 1}));
  EXPECT_EQ(s.dashOffset, 1.5);
  EXPECT_TRUE(s.evenOdd);
  // A separate read checks that round maps to 1 for both cap and join.
  EXPECT_EQ(styleOf(R"x(stroke-linecap="round" stroke-linejoin="round")x").cap, 1);
  EXPECT_EQ(styleOf(R"x(stroke-linecap="round" stroke-linejoin="round")x").join, 1);
}

// The style attribute's fill:blue beats fill="red", and its stroke beats stroke="none". Spaces
// around the colon are allowed.
TEST(PaintReading, StyleAttributeWinsOverPresentationAttributes) {
  const PaintStyle s = styleOf(R"x(fill="red" stroke="none" style="fill:blue; stroke : #00ff00")x");
  EXPECT_EQ(s.fillColor, rgb(0, 0, 1));
  EXPECT_TRUE(s.strokePaint);
  EXPECT_EQ(s.strokeColor, rgb(0, 1, 0));
}

// Path a takes its stroke colour and fill none from the outer group, its width 3 from that group's
// style attribute, and its round cap from the inner group. Path b's fill="inherit" also gives
// none, while its own stroke replaces the group's red.
TEST(PaintReading, PathsInheritFromTheirGroupsUnlessTheySayOtherwise) {
  const Document doc = readBody(
      R"x(<g stroke="red" style="stroke-width:3" fill="none"><g stroke-linecap="round">)x"
      R"x(<path id="a" d="M0 0 L1 1"/><path id="b" fill="inherit" stroke="blue" d="M0 0 L1 1"/>)x"
      R"x(</g></g>)x");
  const PaintStyle a = doc.findById("a")->style;
  EXPECT_FALSE(a.fillPaint);
  EXPECT_EQ(a.strokeColor, rgb(1, 0, 0));
  EXPECT_EQ(a.strokeWidth, 3);
  EXPECT_EQ(a.cap, 1);
  const PaintStyle b = doc.findById("b")->style;
  EXPECT_FALSE(b.fillPaint);
  EXPECT_EQ(b.strokeColor, rgb(0, 0, 1));
}

// a and b say the same things, so their styles compare equal. A miterlimit of 0 is ignored on both
// d and e, so both keep 4.
TEST(PaintReading, SiblingsPaintedAlikeOrNotEachGetTheirOwnPaint) {
  const Document doc = readBody(
      R"x(<path id="a" stroke="red" d="M0 0 L1 1"/><path id="b" stroke="red" d="M0 0 L1 1"/>)x"
      R"x(<path id="c" stroke="red" stroke-width="3" d="M0 0 L1 1"/>)x"
      R"x(<path id="d" stroke="red" stroke-miterlimit="0" d="M0 0 L1 1"/>)x"
      R"x(<path id="e" stroke="red" stroke-miterlimit="0" d="M0 0 L1 1"/>)x"
      R"x(<path id="f" stroke="red" stroke-width="50%" d="M0 0 L1 1"/>)x");
  EXPECT_EQ(doc.findById("a")->style, doc.findById("b")->style);
  EXPECT_EQ(doc.findById("b")->style->strokeColor, rgb(1, 0, 0));
  EXPECT_EQ(doc.findById("c")->style->strokeWidth, 3);
  EXPECT_EQ(doc.findById("d")->style->miterLimit, 4);
  EXPECT_EQ(doc.findById("e")->style->miterLimit, 4);
  EXPECT_NE(doc.findById("f")->style->strokeWidth, 1);
  // What does not read is reported for every element that says it.
  ASSERT_FALSE(doc.notes.empty());
  // The unsupported miterlimit on d and e yields a single note: it names the first element and
  // counts the other.
  EXPECT_EQ(doc.notes[0],
            "<path id=\"d\"> and 1 more: stroke-miterlimit \"0\" is not supported; ignored");
}

// gray(1.0) is full ink, so this fill is written as black. The stroke is off, but its fields are
// filled in so the writer has values to save.
PaintStyle arrowheadStyle() {
  PaintStyle s;
  s.fillPaint = true;
  s.fillColor = gray(1.0);
  s.strokePaint = false;
  s.strokeColor = gray(1.0);
  s.strokeWidth = 0.5;
  s.cap = 1;
  s.join = 1;
  s.miterLimit = 1.0;
  return s;
}

// The path runs from a default Segment to 1,1. The returned text starts at "<path" and stops
// before its "/>".
std::string writtenPath(const PaintStyle& style) {
  Document doc;
  auto path = std::make_unique<Art>(ArtKind::Path);
  path->segments = {Segment{}, Segment{{1, 1}, {1, 1}, {1, 1}}};
  path->style = style;
  doc.insertInside(*doc.layers[0], std::move(path), true);
  const std::string text = svgText(doc);
  const auto start = text.find("<path");
  return text.substr(start, text.find("/>", start) - start);
}

TEST(PaintWriting, TheArrowheadIsBlackWithoutStroke) {
  const std::string path = writtenPath(arrowheadStyle());
  EXPECT_NE(path.find(R"x(style="fill:#000000;stroke:none;)x"), std::string::npos) << path;
  // The stroke fields are written too, so that a reread gives them back.
  EXPECT_NE(path.find(R"x(stroke-width:0.5;stroke-linecap:round;stroke-linejoin:round;)x"
                      R"x(stroke-miterlimit:1)x"),
            std::string::npos)
      << path;
}

// Gray is written as ink: gray 0 gives #ffffff, and gray 0.25 gives (1 − 0.25) × 255 = 191.25,
// which is written bf.
TEST(PaintWriting, GrayIsInk) {
  PaintStyle s;
  s.fillPaint = true;
  s.fillColor = gray(0);
  s.strokePaint = true;
  s.strokeColor = gray(0.25);
  const std::string path = writtenPath(s);
  EXPECT_NE(path.find(R"x(fill:#ffffff;stroke:#bfbfbf)x"), std::string::npos) << path;
}

// Stroke paint is on but the colour is a default Color, so it is written as none, just as the fill
// that is switched off.
TEST(PaintWriting, PaintOffOrWithoutColourIsNone) {
  PaintStyle s;
  s.fillPaint = false;
  s.fillColor = gray(1);
  s.strokePaint = true;  // but no colour
  const std::string path = writtenPath(s);
  EXPECT_NE(path.find(R"x(fill:none;stroke:none)x"), std::string::npos) << path;
}

// New art says every paint property, so that nothing its group passes down
// and no ordinary style sheet rule changes how it looks.
TEST(PaintWriting, DefaultsAreWrittenToo) {
  // Butt cap, nonzero fill rule and marker none are written even though they match the defaults.
  PaintStyle s;
  s.fillPaint = true;
  s.fillColor = rgb(1, 0, 0);
  const std::string path = writtenPath(s);
  EXPECT_NE(path.find("stroke-linecap:butt"), std::string::npos) << path;
  EXPECT_NE(path.find("fill-rule:nonzero"), std::string::npos) << path;
  EXPECT_NE(path.find("marker:none"), std::string::npos) << path;
}

// The read-back style can only equal s if s already holds what reading gives: RGB colours and no
// colour on paint that is off. dash, dashOffset and evenOdd make the trip too.
TEST(PaintWriting, ReadingTheWrittenStyleGivesItBack) {
  PaintStyle s = arrowheadStyle();
  s.fillColor = rgb(0, 0, 0);  // a file holds RGB
  s.strokeColor = Color{};     // and no colour for paint that is off
  s.dash = {3, 0.25};
  s.dashOffset = 0.1;
  s.evenOdd = true;
  Document doc;
  auto path = std::make_unique<Art>(ArtKind::Path);
  path->segments = {Segment{}, Segment{{1, 1}, {1, 1}, {1, 1}}};
  path->style = s;
  doc.insertInside(*doc.layers[0], std::move(path), true);
  EXPECT_EQ(firstArt(readSvgText(svgText(doc), "x.svg")).style, s);
}

// The group's attributes are kept as written. thin must still say its own width 1, thick must
// still inherit 3 after the reread, and the two documents must match.
TEST(PaintWriting, GroupPaintIsKeptAndPathsDifferingFromItSayTheirOwn) {
  const Document doc = readBody(
      R"x(<g id="g" stroke-width="3" stroke="red"><path id="thin" stroke-width="1" d="M0 0 L1 1"/>)x"
      R"x(<path id="thick" d="M0 0 L1 1"/></g>)x");
  const std::string text = svgText(doc);
  EXPECT_NE(text.find(R"x(<g id="g" stroke-width="3" stroke="red">)x"), std::string::npos) << text;
  const Document again = readSvgText(text, "again.svg");
  test::expectSameDocument(doc, again);
  EXPECT_EQ(again.findById("thin")->style->strokeWidth, 1);
  EXPECT_EQ(again.findById("thick")->style->strokeWidth, 3);
}

}  // namespace
}  // namespace host
