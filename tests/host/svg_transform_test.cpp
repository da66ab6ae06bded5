/*
 * Tests that transforms are applied to path points on reading while the transform attribute is
 * kept as written. Rows check one point through each kind of transform; another test checks that
 * nested group transforms compose and scale stroke width and dashes; the last checks that
 * transformArt on text and image puts the move in front of the element's own transform in the
 * written text.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_name.hpp"
#include "same_document.hpp"
#include "svg_test_support.hpp"

namespace host {
namespace {

using test::readBody;

struct TransformCase {
  const char* name;
  const char* transform;
  Point from;  // in the file
  Point to;    // in the file, after the transform
};

class TransformBaking : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformBaking, MovesThePointsAndKeepsTheAttribute) {
  const TransformCase& c = GetParam();
  // std::to_string writes six decimals, such as "1.000000", which the path data reads as plain
  // numbers.
  const std::string body = std::string("<path id=\"p\" transform=\"") + c.transform + "\" d=\"M " +
                           std::to_string(c.from.x) + " " + std::to_string(c.from.y) + "\"/>";
  const Document doc = readBody(body);
  const Point p = doc.findById("p")->segments.at(0).p;
  EXPECT_NEAR(p.x, c.to.x, 1e-12);
  // The stored y is negated from the file's, so file y 12 is stored as -12.
  EXPECT_NEAR(p.y, -c.to.y, 1e-12);
  // The written text matches the input exactly, so the attribute survives though its effect is
  // already in the points.
  EXPECT_EQ(svgText(doc), test::svgWith(body));
}

// matrix(1,2,3,4,5,6) on (1,1) gives x = 1 + 3 + 5 = 9 and y = 2 + 4 + 6 = 12; in the list,
// scale(2) makes (2,2) and the translation then gives (12,2).
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformBaking,
    ::testing::Values(TransformCase{"Matrix", "matrix(1,2,3,4,5,6)", {1, 1}, {9, 12}},
                      TransformCase{"Translate", "translate(10 20)", {1, 1}, {11, 21}},
                      TransformCase{"TranslateX", "translate(10)", {1, 1}, {11, 1}},
                      TransformCase{"Scale", "scale(2, 3)", {1, 1}, {2, 3}},
                      TransformCase{"UniformScale", "scale(2)", {1, 1}, {2, 2}},
                      TransformCase{"Rotate", "rotate(90)", {1, 0}, {0, 1}},
                      TransformCase{"RotateAboutCentre", "rotate(180, 5, 5)", {0, 0}, {10, 10}},
                      TransformCase{"RotateOdd", "rotate(30)", {2, 0}, {1.7320508075688772, 1}},
                      TransformCase{"SkewX", "skewX(45)", {0, 10}, {10, 10}},
                      TransformCase{"SkewY", "skewY(45)", {10, 0}, {10, 10}},
                      TransformCase{
                          "ListAppliesRightToLeft", "translate(10,0) scale(2)", {1, 1}, {12, 2}},
                      TransformCase{"Empty", "", {1, 1}, {1, 1}}),
    test_common::RowName());

// The point (0,0) goes through translate(1,0), scale(2) and translate(10,20) to (12,20), stored as
// (12,-20); the control (1,0) reaches (14,20); width 3 and dashes 1 2 double to 6 and 2 4.
TEST(TransformBaking, GroupTransformsAccumulateAndScaleTheStroke) {
  const Document doc =
      readBody(R"x(<g transform="translate(10,20)"><g transform="scale(2)">)x"
               R"x(<path id="p" transform="translate(1,0)" stroke="red" stroke-width="3" )x"
               R"x(stroke-dasharray="1 2" d="M 0 0 C 1 0 1 1 0 1"/></g></g>)x");
  const Art& p = *doc.findById("p");
  EXPECT_EQ(p.segments[0].p, (Point{12, -20}));
  EXPECT_EQ(p.segments[0].out, (Point{14, -20}));
  EXPECT_EQ(p.segments[1].in, (Point{14, -22}));
  EXPECT_EQ(p.style->strokeWidth, 6);
  EXPECT_EQ(p.style->dash, (std::vector<double>{2, 4}));
  // The file keeps its transforms; a reread gives the same points.
  const std::string text = svgText(doc);
  EXPECT_NE(text.find(R"x(transform="scale(2)")x"), std::string::npos) << text;
  // Rereading the written text must give the same document as the first read.
  test::expectSameDocument(doc, readSvgText(text, "kept.svg"));
}

TEST(TransformBaking, TextMovedGetsTheMoveInFrontOfItsOwnTransform) {
  Document doc =
      readBody(R"x(<g transform="translate(5,0)"><text id="t" transform="scale(2)" x="1">a</text>)x"
               R"x(<image id="i" href="x.png"/></g>)x");
  // Text under a translated group keeps an identity placement after reading, so the group's move
  // is not applied to it.
  EXPECT_TRUE(doc.findById("t")->placement == Matrix{});
  transformArt(*doc.findById("t"), Matrix{1, 0, 0, 1, 5, 0}, 1);
  transformArt(*doc.findById("i"), Matrix{1, 0, 0, 1, 5, 0}, 1);
  const std::string text = svgText(doc);
  // The move is written as a matrix before the text's own scale(2) and added as a new attribute on
  // the image.
  EXPECT_NE(text.find(R"x(<text id="t" transform="matrix(1,0,0,1,5,0) scale(2)" x="1">a</text>)x"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"x(<image id="i" href="x.png" transform="matrix(1,0,0,1,5,0)"/>)x"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace host
