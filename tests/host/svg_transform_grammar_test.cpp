/*
 * Tests parseTransform on SVG transform-list text. Each table row gives the text and the expected
 * matrix, compared field by field within 1e-12; another test checks that each bad text throws
 * SyntaxError with a message quoting the text and saying why, and the last checks that
 * formatMatrix writes numbers parseTransform reads back to the same matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/svg/syntax.hpp"
#include "host/svg/transform_list.hpp"

namespace host::svg_detail {
namespace {

// Matrix fields run a, b, c, d, tx, ty, and Matrix{} is the identity, as the empty and none rows
// show.
struct TransformCase {
  const char* name;
  const char* text;
  Matrix expected;
};

class TransformGrammar : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformGrammar, GivesTheMatrix) {
  const Matrix m = parseTransform(GetParam().text);
  const Matrix& e = GetParam().expected;
  EXPECT_NEAR(m.a, e.a, 1e-12);
  EXPECT_NEAR(m.b, e.b, 1e-12);
  EXPECT_NEAR(m.c, e.c, 1e-12);
  EXPECT_NEAR(m.d, e.d, 1e-12);
  EXPECT_NEAR(m.tx, e.tx, 1e-12);
  EXPECT_NEAR(m.ty, e.ty, 1e-12);
}

// Thirty degrees in radians; its tangent is c for skewX(30) and b for skewY(30).
const double kTan30 = std::tan(3.14159265358979323846 / 6);

// Packed numbers split where a sign or second dot starts a new one, so "1-2.5.5" reads 1, -2.5 and
// 0.5. In "scale(2) translate(1,2)" the translation acts first and is then scaled, giving tx 2 and
// ty 4; rotate(90 10 0) gives tx 10 and ty -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformGrammar,
    ::testing::Values(
        TransformCase{"Empty", "", Matrix{}}, TransformCase{"Spaces", " \n ", Matrix{}},
        TransformCase{"None", "none", Matrix{}},
        TransformCase{"MatrixCommas", "matrix(1,2,3,4,5,6)", Matrix{1, 2, 3, 4, 5, 6}},
        TransformCase{"MatrixSpaces", "matrix( 1 2 3 4 5 6 )", Matrix{1, 2, 3, 4, 5, 6}},
        TransformCase{"MatrixMixedAndPacked", "matrix(1-2.5.5,4e0 , 5 6)",
                      Matrix{1, -2.5, 0.5, 4, 5, 6}},
        TransformCase{"SpaceBeforeParenthesis", "translate (3)", Matrix{1, 0, 0, 1, 3, 0}},
        TransformCase{"TranslateOne", "translate(3)", Matrix{1, 0, 0, 1, 3, 0}},
        TransformCase{"ScaleOne", "scale(-2)", Matrix{-2, 0, 0, -2, 0, 0}},
        TransformCase{"ScaleTwo", "scale(2 3)", Matrix{2, 0, 0, 3, 0, 0}},
        TransformCase{"RotateQuarterExact", "rotate(90)", Matrix{0, 1, -1, 0, 0, 0}},
        TransformCase{"RotateNegative", "rotate(-90)", Matrix{0, -1, 1, 0, 0, 0}},
        TransformCase{"RotateAboutAPoint", "rotate(90 10 0)", Matrix{0, 1, -1, 0, 10, -10}},
        TransformCase{"RotateAboutAPointCommas", "rotate(90,10,0)", Matrix{0, 1, -1, 0, 10, -10}},
        TransformCase{"SkewX", "skewX(30)", Matrix{1, 0, kTan30, 1, 0, 0}},
        TransformCase{"SkewY", "skewY(30)", Matrix{1, kTan30, 0, 1, 0, 0}},
        TransformCase{"ListWithoutSeparators", "translate(1,2)scale(2)", Matrix{2, 0, 0, 2, 1, 2}},
        TransformCase{"ListWithComma", "translate(1,2) , scale(2)", Matrix{2, 0, 0, 2, 1, 2}},
        TransformCase{"ListAppliesRightToLeft", "scale(2) translate(1,2)",
                      Matrix{2, 0, 0, 2, 2, 4}},
        // The end of the text closes the last item, as CSS closes it.
        TransformCase{"UnclosedAtTheEnd", "translate(1 2", Matrix{1, 0, 0, 1, 1, 2}},
        TransformCase{"UnclosedLastOfAList", "scale(2) matrix(1,0,9e-2,1,0,0",
                      Matrix{2, 0, 0.18, 2, 0, 0}}),
    [](const auto& param) { return param.param.name; });

TEST(TransformGrammar, BadOnesThrowSayingWhy) {
  // Each pair is a text and the reason expected after the quoted text in the message.
  const std::pair<const char*, const char*> cases[] = {
      {"translate(1,)", "a comma before ')'"},
      {"scale(2),", "a comma after the last transform"},
      {"translate(1,,2)", "expected a number or ')'"},
      {"translate(,1)", "expected a number or ')'"},
      {"Translate(1)", "unknown transform Translate"},
      {"rotate(1,2)", "rotate cannot take 2 numbers"},
      {"matrix(1 2 3 4 5)", "matrix cannot take 5 numbers"},
      {"skewX()", "skewX cannot take 0 numbers"},
      {"translate 1 2", "expected '(' after translate"},
      {"translate(1,", "a comma before ')'"},
      {"translate(1 2) scale(", "scale cannot take 0 numbers"},
      {"(1 2)", "expected a transform name"},
      {"rotate(45deg)", "expected a number or ')'"},
  };
  for (const auto& [text, why] : cases) {
    try {
      parseTransform(text);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "read " << text;
    } catch (const SyntaxError& e) {
      EXPECT_EQ(std::string(e.what()), "bad transform \"" + std::string(text) + "\": " + why);
    }
  }
}

TEST(TransformFormat, IsExactAndReadsBack) {
  // formatMatrix writes 1/3 with 16 digits and -0.0 as 0, and the text reads back to equal values.
  const Matrix m{0.1, -2, 1e-20, 3, 1.0 / 3, -0.0};
  EXPECT_EQ(formatMatrix(m), "matrix(0.1,-2,1e-20,3,0.3333333333333333,0)");
  EXPECT_EQ(parseTransform(formatMatrix(m)), (Matrix{0.1, -2, 1e-20, 3, 1.0 / 3, 0}));
}

}  // namespace
}  // namespace host::svg_detail
