/*
 * Round-trip tests for readSvgText and svgText. A rich sample with foreign namespaces, comments,
 * metadata, text, an image and a layer must be written back byte for byte and reread into an equal
 * Document. Other tests build Documents in code to check selection marks, layer markers, an empty
 * document, and the refusal of non-finite coordinates on write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "same_document.hpp"
#include "svg_test_support.hpp"

namespace host {
namespace {

const char* const kRich = R"x(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
     width="210mm" height="100" viewBox="0 0 200 100" version="1.1">
  <title>Sample &amp; co</title>
  <sodipodi:namedview id="nv" pagecolor="#ffffff"/>
  <defs><linearGradient id="g"><stop offset="0"/></linearGradient></defs>
  <!-- a comment -->
  <path id="open" d="M 10 20 C 30 0 50 40 70 20 L 90 20" fill="none" stroke="#1f4e9c"
        stroke-width="2.5" stroke-linecap="round" stroke-linejoin="bevel" stroke-miterlimit="7"
        stroke-dasharray="4 2" stroke-dashoffset="1" data-selected="true"
        data-fully-selected="true" inkscape:connector-curvature="0"/>
  <path d="m 0.1 0.2 h 10 v 10 z" style="fill:rgb(255,0,0);fill-rule:evenodd;opacity:0.5"
        stroke="blue"/>
  <g id="grp" opacity="0.8" fill="green" data-selected="true">
    <path id="inner" d="M 1 1 L 2 2 C 3 3 4 3 5 2 S 7 1 8 2"/>
    <text id="t" x="5" y="5" font-size="4" xml:space="preserve">Hello <tspan font-weight="bold">there</tspan> &amp; you</text>
    <image id="img" href="data:image/png;base64,AAAA" width="10" height="10" data-selected="true"/>
    <g id="empty"/>
  </g>
  <g inkscape:groupmode="layer" inkscape:label="Top" id="layer2">
    <metadata>kept</metadata>
    <path id="inLayer" d="M 5 5 L 6 6" stroke="#000"/>
    <desc>last in layer</desc>
  </g>
  <path id="after" d="M 0.3 0.7 C 1e-3 2 3 4 5 6 Z"/>
  <desc>last</desc>
</svg>
)x";

// Two checks: the text written must equal the input exactly, and reading that text must give a
// document equal to the first by test::expectSameDocument.
TEST(RoundTrip, ReadingWhatWasWrittenGivesTheSameDocument) {
  const Document first = readSvgText(kRich, "rich.svg");
  const std::string written = svgText(first);
  EXPECT_EQ(written, kRich);
  const Document second = readSvgText(written, "written.svg");
  test::expectSameDocument(first, second);
}

TEST(RoundTrip, KeepsStructureSelectionIdsAndMarkup) {
  // The checks run on the reread text, so they hold after one save as well as after the first
  // read.
  const Document doc = readSvgText(svgText(readSvgText(kRich, "rich.svg")), "written.svg");
  // 210mm at 96/25.4 px per mm gives 210 * 96 / 25.4 = 793.70078...
  EXPECT_NEAR(doc.width, 793.7007874015749, 1e-9);
  EXPECT_EQ(doc.height, 100);
  EXPECT_EQ(doc.viewBox, "0 0 200 100");
  // Content before layer2 and content after it each fall into a layer that was not in the file, so
  // these two report fromSource false.
  ASSERT_EQ(doc.layers.size(), 3u);
  EXPECT_FALSE(doc.layers[0]->fromSource());
  EXPECT_EQ(doc.layers[1]->id, "layer2");
  EXPECT_FALSE(doc.layers[2]->fromSource());

  const Art& open = *doc.findById("open");
  EXPECT_EQ(open.attributes, kSelected | kFullySelected);
  EXPECT_FALSE(open.closed);
  ASSERT_EQ(open.segments.size(), 3u);
  // In d the second control point of the C is (50, 40); the test expects it stored with y negated.
  EXPECT_EQ(open.segments[1].in, (Point{50, -40}));

  const Art& square = *std::next(doc.layers[0]->children.begin(), 1);
  EXPECT_EQ(square.id, "");
  EXPECT_TRUE(square.closed);
  // Three segments come from the move, h and v; z sets closed instead of adding a segment.
  EXPECT_EQ(square.segments.size(), 3u);
  EXPECT_TRUE(square.style->evenOdd);

  const Art& group = *doc.findById("grp");
  EXPECT_EQ(group.kind, ArtKind::Group);
  EXPECT_EQ(group.attributes, kSelected);
  // inner sets no stroke, and it takes its fill from the group's green, which is 128 in 0 to 255.
  EXPECT_FALSE(doc.findById("inner")->style->strokePaint);
  EXPECT_EQ(doc.findById("inner")->style->fillColor.green, 128 / 255.0);

  const Art& text = *doc.findById("t");
  EXPECT_EQ(text.kind, ArtKind::Text);
  // The group's selection mark is not copied onto its children.
  EXPECT_EQ(text.attributes, 0);
  const Art& image = *doc.findById("img");
  EXPECT_EQ(image.kind, ArtKind::Image);
  EXPECT_EQ(image.attributes, kSelected);
  // A self-closing <g/> still reads as a Group.
  EXPECT_EQ(doc.findById("empty")->kind, ArtKind::Group);
}

TEST(RoundTrip, APlainFileGetsNoWrapperAndNoIdsItDidNotHave) {
  const std::string plain = test::svgWith(R"x(<path d="M 1 2 L 3 4" stroke="red"/>)x");
  const std::string written = svgText(readSvgText(plain, "plain.svg"));
  // No wrapper group and no generated ids may appear, and the whole text must come back unchanged.
  EXPECT_EQ(written.find("<g"), std::string::npos) << written;
  EXPECT_EQ(written.find("id="), std::string::npos) << written;
  EXPECT_EQ(written, plain);
}

TEST(RoundTrip, SelectionMarksSurviveASave) {
  Document doc;
  auto path = std::make_unique<Art>(ArtKind::Path);
  path->id = "p";
  path->segments = {Segment{}, Segment{{1, 1}, {1, 1}, {1, 1}}};
  path->attributes = kSelected;
  doc.insertInside(*doc.layers[0], std::move(path), true);
  const Document again = readSvgText(svgText(doc), "saved.svg");
  EXPECT_EQ(again.findById("p")->attributes, kSelected);
  // Clearing the mark in memory must remove it from the next save.
  doc.findById("p")->attributes = 0;
  EXPECT_EQ(readSvgText(svgText(doc), "saved.svg").findById("p")->attributes, 0);
}

TEST(RoundTrip, LayersWithoutMarkerGetOneOnWrite) {
  Document doc;
  doc.layers[0]->id = "L";
  const Document again = readSvgText(svgText(doc), "layers.svg");
  ASSERT_EQ(again.layers.size(), 1u);
  EXPECT_EQ(again.layers[0]->id, "L");
  // The layer had no marker in memory; after a write and read it is recognised as coming from the
  // file.
  EXPECT_TRUE(again.layers[0]->fromSource());
}

TEST(RoundTrip, AnEmptyDocumentWritesAndReadsBack) {
  const Document empty;
  const Document again = readSvgText(svgText(empty), "empty.svg");
  test::expectSameDocument(empty, again);
}

TEST(Writing, NumbersThatCannotBeWrittenAreRefused) {
  Document doc;
  auto path = std::make_unique<Art>(ArtKind::Path);
  path->id = "bad";
  // An infinite x coordinate cannot be written as an SVG number.
  path->segments = {Segment{{std::numeric_limits<double>::infinity(), 0}, {}, {}}};
  doc.insertInside(*doc.layers[0], std::move(path), true);
  try {
    svgText(doc);
    FAIL() << "written without error";
  } catch (const SvgError& e) {
    // The error names the offending element by its id.
    EXPECT_NE(std::string(e.what()).find("<path id=\"bad\">: "), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace host
