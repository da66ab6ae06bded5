/*
 * Tests the SVG colour and paint readers. parseCssColor turns hex, rgb/rgba, hsl/hsla, hwb, named
 * colours, transparent and currentColor into an RGB colour, an alpha and a current flag. It throws
 * SyntaxError naming the property for malformed text, and UnsupportedValue for colour spaces it
 * does not work out. parseColor refuses currentColor, and parsePaintValue sorts paint text into
 * none, colour, url with an optional fallback, or the context keywords.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/svg/color_text.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {
namespace {

// css takes channels from 0 to 1; byte takes 0 to 255 and divides by 255.
CssColor css(double r, double g, double b, double alpha = 1) {
  return CssColor{Color::fromRgb(r, g, b), alpha, false};
}

CssColor byte(int r, int g, int b, double alpha = 1) {
  return css(r / 255.0, g / 255.0, b / 255.0, alpha);
}

struct ColourCase {
  const char* name;
  const char* text;
  CssColor expected;
};

class CssColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CssColours, ReadAsRgbWithOpacity) {
  // The cases below also show that names match in any case, that grey equals gray, and that an
  // icc-color() after a hex colour is ignored.
  const CssColor got = parseCssColor(GetParam().text, "fill");
  const CssColor& want = GetParam().expected;
  EXPECT_EQ(got.current, want.current);
  EXPECT_EQ(got.color.kind, want.color.kind);
  // A tolerance absorbs rounding in the hue and percentage arithmetic.
  EXPECT_NEAR(got.color.red, want.color.red, 1e-12);
  EXPECT_NEAR(got.color.green, want.color.green, 1e-12);
  EXPECT_NEAR(got.color.blue, want.color.blue, 1e-12);
  EXPECT_NEAR(got.alpha, want.alpha, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CssColours,
    ::testing::Values(
        ColourCase{"Hex3", "#f80", byte(255, 136, 0)},
        ColourCase{"Hex4", "#f808", byte(255, 136, 0, 136 / 255.0)},
        ColourCase{"Hex6", "#FF8000", byte(255, 128, 0)},
        ColourCase{"Hex8", "#ff800040", byte(255, 128, 0, 64 / 255.0)},
        ColourCase{"SpacesAround", "  #000\n", byte(0, 0, 0)},
        ColourCase{"RgbCommas", "rgb(255, 0,51)", byte(255, 0, 51)},
        ColourCase{"RgbPercent", "rgb(100%,50%,0%)", css(1, 0.5, 0)},
        ColourCase{"RgbClamped", "rgb(300,-5,0)", byte(255, 0, 0)},
        ColourCase{"RgbFractional", "rgb(127.5 0 0)", css(0.5, 0, 0)},
        ColourCase{"RgbaCommas", "rgba(0,0,255,0.5)", byte(0, 0, 255, 0.5)},
        ColourCase{"RgbaPercentAlpha", "rgba(0,0,255,25%)", byte(0, 0, 255, 0.25)},
        ColourCase{"RgbWithAlpha", "rgb(0, 0, 255, .5)", byte(0, 0, 255, 0.5)},
        ColourCase{"RgbSpaces", "rgb(10 20 30)", byte(10, 20, 30)},
        ColourCase{"RgbSpacesSlash", "rgb(10 20 30 / 40%)", byte(10, 20, 30, 0.4)},
        ColourCase{"RgbaSpacesSlashTight", "RGBA(10 20 30/0.2)", byte(10, 20, 30, 0.2)},
        ColourCase{"RgbNone", "rgb(none 20 30)", byte(0, 20, 30)},
        ColourCase{"HslRed", "hsl(0, 100%, 50%)", css(1, 0, 0)},
        ColourCase{"HslGreen", "hsl(120deg 100% 25%)", css(0, 0.5, 0)},
        ColourCase{"HslBlueTurn", "hsl(0.6666666666666666turn, 100%, 50%)", css(0, 0, 1)},
        ColourCase{"HslNegativeHue", "hsl(-240, 100%, 50%)", css(0, 1, 0)},
        ColourCase{"HslGray", "hsl(200, 0%, 40%)", css(0.4, 0.4, 0.4)},
        ColourCase{"HslaAlpha", "hsla(60, 100%, 50%, 0.3)", css(1, 1, 0, 0.3)},
        ColourCase{"HslSlashAlpha", "hsl(180 50% 50% / 50%)", css(0.25, 0.75, 0.75, 0.5)},
        ColourCase{"HwbPureHue", "hwb(120 0% 0%)", css(0, 1, 0)},
        ColourCase{"HwbTinted", "hwb(0 20% 40% / 0.5)", css(0.6, 0.2, 0.2, 0.5)},
        ColourCase{"HwbGrayWhenWhiteAndBlackFill", "hwb(200 60% 60%)", css(0.5, 0.5, 0.5)},
        ColourCase{"Transparent", "transparent", css(0, 0, 0, 0)},
        ColourCase{"CurrentColor", "currentColor", CssColor{Color{}, 1, true}},
        ColourCase{"CurrentColorAnyCase", "CURRENTCOLOR", CssColor{Color{}, 1, true}},
        ColourCase{"NamedUpper", "Blue", byte(0, 0, 255)},
        ColourCase{"NamedGray", "gray", byte(128, 128, 128)},
        ColourCase{"NamedGrey", "grey", byte(128, 128, 128)},
        ColourCase{"NamedGreen", "green", byte(0, 128, 0)},
        ColourCase{"NamedMaroon", "maroon", byte(128, 0, 0)},
        ColourCase{"NamedPurple", "purple", byte(128, 0, 128)},
        ColourCase{"NamedAliceBlue", "aliceblue", byte(240, 248, 255)},
        ColourCase{"NamedCornflower", "CornflowerBlue", byte(100, 149, 237)},
        ColourCase{"NamedRebecca", "rebeccapurple", byte(102, 51, 153)},
        ColourCase{"NamedLightGoldenrodYellow", "lightgoldenrodyellow", byte(250, 250, 210)},
        ColourCase{"NamedYellowGreen", "yellowgreen", byte(154, 205, 50)},
        ColourCase{"NamedDarkSlateGrey", "darkslategrey", byte(47, 79, 79)},
        ColourCase{"IccFallback", "#CD853F icc-color(acmecmyk, 0.11, 0.48, 0.83, 0.00)",
                   byte(205, 133, 63)}),
    [](const auto& param) { return param.param.name; });

struct BadColourCase {
  const char* name;
  const char* text;
  const char* message;
};

class BadCssColours : public ::testing::TestWithParam<BadColourCase> {};

// Only SyntaxError is caught, and its message must quote the text and name the property passed,
// here stroke.
TEST_P(BadCssColours, ThrowNamingTheProperty) {
  try {
    parseCssColor(GetParam().text, "stroke");
    // Reached only when nothing was thrown.
    FAIL() << "parsed";
  } catch (const SyntaxError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Hex needs 3, 4, 6 or 8 digits. rgb needs three or four arguments, all comma-separated or all
// space-separated, with no trailing comma, a slash only in the space form, a closing parenthesis
// and no units. Hues refuse px, hwb refuses commas, and an unknown function name fails. lab()
// lands here too, but its expected message names the unsupported function rather than a bad
// colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCssColours,
    ::testing::Values(
        BadColourCase{"Hex2", "#12", "bad colour \"#12\" in stroke"},
        BadColourCase{"Hex5", "#12345", "bad colour \"#12345\" in stroke"},
        BadColourCase{"HexLetters", "#12345g", "bad colour \"#12345g\" in stroke"},
        BadColourCase{"UnknownName", "mauve", "bad colour \"mauve\" in stroke"},
        BadColourCase{"Empty", "", "bad colour \"\" in stroke"},
        BadColourCase{"RgbTwo", "rgb(1,2)", "bad colour \"rgb(1,2)\" in stroke"},
        BadColourCase{"RgbFive", "rgb(1,2,3,4,5)", "bad colour \"rgb(1,2,3,4,5)\" in stroke"},
        BadColourCase{"RgbTrailingComma", "rgb(1,2,3,)", "bad colour \"rgb(1,2,3,)\" in stroke"},
        BadColourCase{"RgbMixedSeparators", "rgb(1 2,3)", "bad colour \"rgb(1 2,3)\" in stroke"},
        BadColourCase{"SlashWithCommas", "rgb(1,2,3/1)", "bad colour \"rgb(1,2,3/1)\" in stroke"},
        BadColourCase{"RgbUnclosed", "rgb(1,2,3", "bad colour \"rgb(1,2,3\" in stroke"},
        BadColourCase{"RgbUnit", "rgb(1px,2,3)", "bad colour \"rgb(1px,2,3)\" in stroke"},
        BadColourCase{"HueUnit", "hsl(1px,2%,3%)", "bad colour \"hsl(1px,2%,3%)\" in stroke"},
        BadColourCase{"HwbWithCommas", "hwb(0, 0%, 0%)", "bad colour \"hwb(0, 0%, 0%)\" in stroke"},
        BadColourCase{"UnknownFunction", "rgbx(1 2 3)", "bad colour \"rgbx(1 2 3)\" in stroke"},
        BadColourCase{"OtherColourSpace", "lab(50% 40 59)",
                      "colour function lab() in stroke is not supported"}),
    [](const auto& param) { return param.param.name; });

TEST(CssColours, OtherColourSpacesAreValidButNotWorkedOut) {
  EXPECT_THROW(parseCssColor("oklch(70% 0.1 200)", "fill"), UnsupportedValue);
  EXPECT_THROW(parseCssColor("color(display-p3 1 0 0)", "fill"), UnsupportedValue);
  // The UnsupportedValue handler comes first, so if mauve raised one, it is flagged before the
  // SyntaxError handler could take it.
  try {
    parseCssColor("mauve", "fill");
  } catch (const UnsupportedValue&) {
    ADD_FAILURE() << "a bad colour is no unsupported one";
  } catch (const SyntaxError&) {
  }
}

TEST(LegacyColour, RefusesCurrentColor) {
  EXPECT_THROW(parseColor("currentColor", "fill"), SyntaxError);
  // The same rgba text is read by parseColor, red 1 here.
  EXPECT_EQ(parseColor("rgba(255,0,0,0.5)", "fill").red, 1);
}

// The defaults describe a paint with no url and no fallback.
struct PaintCase {
  const char* name;
  const char* text;
  PaintValue::Kind kind;
  const char* url = "";
  bool fallback = false;
  bool fallbackNone = false;
};

class PaintValues : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintValues, ReadTheirKind) {
  const PaintCase& c = GetParam();
  const PaintValue paint = parsePaintValue(c.text, "fill");
  EXPECT_EQ(paint.kind, c.kind);
  EXPECT_EQ(paint.url, c.url);
  EXPECT_EQ(paint.fallback.has_value(), c.fallback);
  EXPECT_EQ(paint.fallbackNone, c.fallbackNone);
}

// url() trims spaces inside the parentheses and drops quotes but keeps a space within them. A
// colour after the url becomes fallback, while none sets fallbackNone and leaves fallback empty. A
// url naming another file is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaintValues,
    ::testing::Values(
        PaintCase{"None", "none", PaintValue::Kind::None},
        PaintCase{"NoneUpper", " NONE ", PaintValue::Kind::None},
        PaintCase{"Colour", "red", PaintValue::Kind::Color},
        PaintCase{"CurrentColor", "currentColor", PaintValue::Kind::Color},
        PaintCase{"Url", "url(#grad)", PaintValue::Kind::Url, "#grad"},
        PaintCase{"UrlSpaces", "url( #grad )", PaintValue::Kind::Url, "#grad"},
        PaintCase{"UrlQuoted", "url(\"#a b\")", PaintValue::Kind::Url, "#a b"},
        PaintCase{"UrlSingleQuoted", "url('#g')", PaintValue::Kind::Url, "#g"},
        PaintCase{"UrlWithColour", "url(#g) #fff", PaintValue::Kind::Url, "#g", true},
        PaintCase{"UrlWithNone", "url(#g) none", PaintValue::Kind::Url, "#g", false, true},
        PaintCase{"OtherFile", "url(other.svg#g)", PaintValue::Kind::Url, "other.svg#g"},
        PaintCase{"ContextFill", "context-fill", PaintValue::Kind::ContextFill},
        PaintCase{"ContextStroke", "context-stroke", PaintValue::Kind::ContextStroke}),
    [](const auto& param) { return param.param.name; });

TEST(PaintValues, UrlFallbackColourIsRead) {
  const PaintValue paint = parsePaintValue("url(#g) rgb(0 0 255)", "fill");
  ASSERT_TRUE(paint.fallback);
  EXPECT_EQ(paint.fallback->color.blue, 1);
}

TEST(PaintValues, BadOnesThrow) {
  // An unclosed url, a fallback that is no colour, and an unknown keyword.
  EXPECT_THROW(parsePaintValue("url(#g", "fill"), SyntaxError);
  EXPECT_THROW(parsePaintValue("url(#g) blurple", "fill"), SyntaxError);
  EXPECT_THROW(parsePaintValue("nonesuch", "fill"), SyntaxError);
}

}  // namespace
}  // namespace host::svg_detail
