/*
 * Tests the CSS cascade that turns presentation attributes, style attributes and <style> sheets
 * into computed styles, and the step from a computed style to the paint a renderer uses. Styled
 * wraps a body in an svg root, builds one StyleResolver over the loaded document, and computes an
 * element's style by walking from the root down to it, passing each parent's result into the
 * child's computation so inheritance works as in a renderer. Table rows check priority,
 * specificity, combinators, keywords and fallbacks; other tests check font sizes, the notes given
 * for unsupported or invalid input, selector and declaration parsing, deep nesting and
 * paintStyleOf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/svg/css/declarations.hpp"
#include "host/svg/css/selectors.hpp"
#include "host/svg/css/style_resolver.hpp"
#include "host/svg/paint_style.hpp"

namespace host::svg_detail {
namespace {

// A document and its resolver; styles of elements found by id.
class Styled {
 public:
  // parse_cdata is needed so a sheet inside CDATA, as in the CdataSheet row, reaches the resolver
  // as text.
  explicit Styled(const std::string& body) {
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>";
    EXPECT_TRUE(doc_.load_string(text.c_str(), pugi::parse_default | pugi::parse_cdata));
    // The resolver is built from the loaded root; resolver_ is declared after doc_, so it is
    // destroyed before the document it was built from.
    resolver_ = std::make_unique<StyleResolver>(doc_.document_element());
  }

  // Returns the computed style of the first element whose id attribute equals id; when notes is
  // given, every computeStyle call along the chain appends to it.
  ComputedStyle style(const char* id, std::vector<StyleNote>* notes = nullptr) const {
    // find_node searches the whole document depth-first; an unknown id gives an empty node, and
    // the check below fails naming that id.
    const pugi::xml_node element = doc_.find_node(
        [&](pugi::xml_node n) { return std::string_view(n.attribute("id").value()) == id; });
    EXPECT_TRUE(element) << id;
    std::vector<pugi::xml_node> chain;
    // Climbs parents while they are elements, stopping at the document node, and inserts each at
    // the front, so for <g><path id="p"/></g> the chain reads svg, g, path.
    for (pugi::xml_node n = element; n.type() == pugi::node_element; n = n.parent()) {
      chain.insert(chain.begin(), n);
    }
    ComputedStyle style = ComputedStyle::initial();
    // Each element starts from its parent's result, the root from the initial values, so inherit,
    // em and percentages resolve against the ancestors.
    for (const pugi::xml_node& n : chain) style = resolver_->computeStyle(n, style, notes);
    return style;
  }

  const StyleResolver& resolver() const { return *resolver_; }

 private:
  pugi::xml_document doc_;
  std::unique_ptr<StyleResolver> resolver_;
};

// One row of the cascade table: name becomes the gtest case name, and expected is the computed
// text of property on the element with that id.
struct CascadeCase {
  const char* name;
  const char* body;
  const char* id;
  Property property;
  const char* expected;
};

class Cascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(Cascade, GivesTheValueARendererUses) {
  const CascadeCase& c = GetParam();
  // Indexing a ComputedStyle by Property gives the value as text, so the comparison is between
  // strings.
  EXPECT_EQ(Styled(c.body).style(c.id)[c.property], c.expected);
}

// The rows show the order of priority from low to high: presentation attribute, sheet, style
// attribute, important sheet, important style attribute; within sheets id beats class beats type
// beats universal, and the later rule wins at equal specificity. A rule whose selector list holds
// one unsupported selector applies to nothing, an invalid value falls back to the next declaration
// down, and unset, var() and currentColor resolve by inheritance.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cascade,
    ::testing::Values(
        CascadeCase{"Initial", R"x(<path id="p"/>)x", "p", Property::Fill, "black"},
        CascadeCase{"PresentationAttribute", R"x(<path id="p" fill="red"/>)x", "p", Property::Fill,
                    "red"},
        CascadeCase{"SheetBeatsAttribute",
                    R"x(<style>path{fill:blue}</style><path id="p" fill="red"/>)x", "p",
                    Property::Fill, "blue"},
        CascadeCase{"StyleAttributeBeatsSheet",
                    R"x(<style>#p{fill:blue}</style><path id="p" style="fill:green"/>)x", "p",
                    Property::Fill, "green"},
        CascadeCase{
            "ImportantSheetBeatsStyleAttribute",
            R"x(<style>path{fill:blue !important}</style><path id="p" style="fill:green"/>)x", "p",
            Property::Fill, "blue"},
        CascadeCase{
            "ImportantStyleAttributeBeatsImportantSheet",
            R"x(<style>#p{fill:blue!IMPORTANT}</style><path id="p" style="fill:green ! important"/>)x",
            "p", Property::Fill, "green"},
        CascadeCase{
            "IdBeatsClass",
            R"x(<style>#p{fill:red} .a.b.c{fill:blue}</style><path id="p" class="a b c"/>)x", "p",
            Property::Fill, "red"},
        CascadeCase{"ClassBeatsType",
                    R"x(<style>.a{fill:red} path{fill:blue}</style><path id="p" class="a"/>)x", "p",
                    Property::Fill, "red"},
        CascadeCase{"TypeBeatsUniversal",
                    R"x(<style>path{fill:red} *{fill:blue}</style><path id="p"/>)x", "p",
                    Property::Fill, "red"},
        CascadeCase{"LaterWinsAtEqualSpecificity",
                    R"x(<style>.a{fill:red} .b{fill:blue}</style><path id="p" class="b a"/>)x", "p",
                    Property::Fill, "blue"},
        CascadeCase{
            "LaterSheetWins",
            R"x(<style>.a{fill:red}</style><style>.a{fill:blue}</style><path id="p" class="a"/>)x",
            "p", Property::Fill, "blue"},
        CascadeCase{
            "CompoundNeedsAllParts",
            R"x(<style>path.a#q{fill:red} path.a#p{fill:blue}</style><path id="p" class="a"/>)x",
            "p", Property::Fill, "blue"},
        CascadeCase{"SelectorList", R"x(<style>rect, .x , #p{fill:teal}</style><path id="p"/>)x",
                    "p", Property::Fill, "teal"},
        CascadeCase{
            "Descendant",
            R"x(<style>.outer path{stroke:red}</style><g class="outer"><g><path id="p"/></g></g>)x",
            "p", Property::Stroke, "red"},
        CascadeCase{
            "ChildDoesNotSkipALevel",
            R"x(<style>.outer > path{stroke:red}</style><g class="outer"><g><path id="p"/></g></g>)x",
            "p", Property::Stroke, "none"},
        CascadeCase{"Child", R"x(<style>g>path{stroke:red}</style><g><path id="p"/></g>)x", "p",
                    Property::Stroke, "red"},
        CascadeCase{"ChildAfterDescendantBacktracks",
                    R"x(<style>.a > .b path{stroke:red}</style>)x"
                    R"x(<g class="a"><g class="b"><g class="b"><path id="p"/></g></g></g>)x",
                    "p", Property::Stroke, "red"},
        CascadeCase{"TypeIsCaseSensitive", R"x(<style>PATH{fill:red}</style><path id="p"/>)x", "p",
                    Property::Fill, "black"},
        CascadeCase{"Inherited", R"x(<g stroke="red"><g><path id="p"/></g></g>)x", "p",
                    Property::Stroke, "red"},
        CascadeCase{"NotInherited", R"x(<g opacity="0.5"><path id="p"/></g>)x", "p",
                    Property::Opacity, "1"},
        CascadeCase{"InheritKeyword", R"x(<g opacity="0.5"><path id="p" opacity="inherit"/></g>)x",
                    "p", Property::Opacity, "0.5"},
        CascadeCase{"InitialKeyword",
                    R"x(<g stroke="red"><path id="p" style="stroke:initial"/></g>)x", "p",
                    Property::Stroke, "none"},
        CascadeCase{"UnsetInheritedKeyword",
                    R"x(<g stroke="red"><path id="p" stroke="blue" style="stroke:unset"/></g>)x",
                    "p", Property::Stroke, "red"},
        CascadeCase{
            "SheetReachesGroupsAndInherits",
            R"x(<style>.layer{stroke-width:3px}</style><g class="layer"><path id="p"/></g>)x", "p",
            Property::StrokeWidth, "3px"},
        CascadeCase{"InvalidSheetValueFallsBack",
                    R"x(<style>path{fill:red} .a{fill:nonsense}</style><path id="p" class="a"/>)x",
                    "p", Property::Fill, "red"},
        CascadeCase{"InvalidStyleValueFallsBack", R"x(<path id="p" fill="red" style="fill:#12"/>)x",
                    "p", Property::Fill, "red"},
        CascadeCase{"UnsupportedSelectorNeverApplies",
                    R"x(<style>path:first-child, path{fill:red}</style><path id="p"/>)x", "p",
                    Property::Fill, "black"},
        CascadeCase{
            "MediaRuleSkipped",
            R"x(<style>@media print{path{fill:red}} path{stroke:blue}</style><path id="p"/>)x", "p",
            Property::Fill, "black"},
        CascadeCase{
            "RuleAfterMediaStillApplies",
            R"x(<style>@media print{path{fill:red}} path{stroke:blue}</style><path id="p"/>)x", "p",
            Property::Stroke, "blue"},
        CascadeCase{
            "CommentsIgnored",
            R"x(<style>/* .a{fill:red} */ .a{fill:/*x*/blue}</style><path id="p" class="a"/>)x",
            "p", Property::Fill, "blue"},
        CascadeCase{
            "CdataSheet",
            R"x(<style><![CDATA[ g > .a { fill : olive } ]]></style><g><path id="p" class="a"/></g>)x",
            "p", Property::Fill, "olive"},
        CascadeCase{"CssNamesAnyCase", R"x(<path id="p" style="FILL:red"/>)x", "p", Property::Fill,
                    "red"},
        CascadeCase{"AttributeNamesExact", R"x(<path id="p" FILL="red"/>)x", "p", Property::Fill,
                    "black"},
        CascadeCase{"SemicolonInsideUrl",
                    R"x(<path id="p" style="fill:url('data:a;b');stroke:red"/>)x", "p",
                    Property::Stroke, "red"},
        CascadeCase{"ColorCurrentColorInherits",
                    R"x(<g color="red"><path id="p" color="currentColor"/></g>)x", "p",
                    Property::Color, "red"},
        CascadeCase{"VarIsUnset", R"x(<g stroke="red"><path id="p" style="stroke:var(--s)"/></g>)x",
                    "p", Property::Stroke, "red"},
        CascadeCase{"OtherSheetTypeIgnored",
                    R"x(<style type="text/less">path{fill:red}</style><path id="p"/>)x", "p",
                    Property::Fill, "black"},
        CascadeCase{
            "PrefixedElementsMatchByLocalName",
            R"x(<style>rect{fill:red}</style><svg:rect xmlns:svg="http://www.w3.org/2000/svg" id="p"/>)x",
            "p", Property::Fill, "red"}),
    [](const auto& param) { return param.param.name; });

// For "t": 20px, then 150% gives 30, then 2em gives 60. The keyword large gives 18 here, and 1in
// inherited from the group gives 96.
TEST(CascadeFontSize, RelativeSizesFollowTheParent) {
  const Styled s(
      R"x(<g font-size="20px"><g style="font-size:150%"><text id="t" font-size="2em"/></g></g>)x"
      R"x(<text id="k" font-size="large"/><g font-size="1in"><text id="i"/></g>)x");
  EXPECT_EQ(s.style("t").fontSize, 60);
  EXPECT_EQ(s.style("k").fontSize, 18);
  EXPECT_EQ(s.style("i").fontSize, 96);
}

TEST(CascadeFontSize, EmLengthsResolveWhereDeclared) {
  // paintStyleOf takes a computed style, a default PaintContext and no notes list; 2em on the
  // group resolves against the group's size 10 to 20, and the path inherits that 20 though its own
  // font-size is 30.
  const PaintStyle inherited = paintStyleOf(
      Styled(R"x(<g font-size="10" stroke-width="2em"><path id="p" font-size="30"/></g>)x")
          .style("p"),
      {}, nullptr);
  EXPECT_EQ(inherited.strokeWidth, 20);
  // Declared on the path itself, 2em uses its own size 30 and gives 60; the dash list 1em 1ex
  // gives 30 and 15, so ex comes out at half the font size.
  const PaintStyle own = paintStyleOf(
      Styled(R"x(<g font-size="10"><path id="p" font-size="30" stroke-width="2em")x"
             R"x( stroke-dasharray="1em 1ex" style="stroke-dashoffset:inherit"/></g>)x")
          .style("p"),
      {}, nullptr);
  EXPECT_EQ(own.strokeWidth, 60);
  EXPECT_EQ(own.dash, (std::vector<double>{30, 15}));
}

// Sheet problems are found once, when the resolver is built, and kept as document notes;
// declaration problems on an element are reported through the notes list of each style call.
TEST(CascadeNotes, SayWhatIsNotWorkedOut) {
  const Styled s(
      R"x(<style>@import url(a.css); a:hover{fill:red} .b{stroke:mauve} .c{fill}</style>)x"
      R"x(<path id="p" stroke="blue" style="fill:var(--x); stroke-linecap:pointy; oops"/>)x");
  // The sheet notes follow the sheet's order: the @import, the hover selector, the bad colour in
  // .b, then the declaration with no value.
  const std::vector<StyleNote> expectedDocument{
      {StyleNote::Kind::NotApplied, "the @import rule of a <style> sheet is not applied"},
      {StyleNote::Kind::NotApplied,
       "the <style> rule \"a:hover\" is not applied: a pseudo-class or pseudo-element in "
       "\"a:hover\" is not supported"},
      {StyleNote::Kind::Invalid, "bad colour \"mauve\" in stroke in a <style> sheet"},
      {StyleNote::Kind::Invalid, "bad style declaration \"fill\" in a <style> sheet"},
  };
  EXPECT_EQ(s.resolver().documentNotes(), expectedDocument);
  std::vector<StyleNote> notes;
  s.style("p", &notes);
  // The malformed "oops" is reported before the value notes although it is written last; var() is
  // taken as unset and the unknown linecap keyword is dropped.
  const std::vector<StyleNote> expected{
      {StyleNote::Kind::Invalid, "bad style declaration \"oops\"; ignored"},
      {StyleNote::Kind::NotApplied,
       "fill \"var(--x)\" is not worked out (it needs a CSS engine); taken as unset"},
      {StyleNote::Kind::Invalid, "stroke-linecap \"pointy\" is not supported; ignored"},
  };
  EXPECT_EQ(notes, expected);
}

// An unsupported colour function counts as unset, not invalid: fill falls back to the inherited
// red, and the sheet's stroke to the inherited blue, each with a NotApplied note.
TEST(CascadeNotes, ColourSpacesTheHostDoesNotWorkOutAreUnsetNotInvalid) {
  const Styled s(
      R"x(<style>.a{stroke:oklch(70% 0.1 200)}</style>)x"
      R"x(<g fill="red" stroke="blue"><path id="p" class="a" fill="lab(50% 40 59)"/></g>)x");
  std::vector<StyleNote> notes;
  const ComputedStyle style = s.style("p", &notes);
  EXPECT_EQ(style[Property::Fill], "red");
  EXPECT_EQ(style[Property::Stroke], "blue");
  const std::vector<StyleNote> expected{
      {StyleNote::Kind::NotApplied,
       "colour function lab() in fill is not supported; taken as unset"}};
  EXPECT_EQ(notes, expected);
  // The note for the sheet's value goes to the document notes and names the <style> sheet.
  const std::vector<StyleNote> expectedDocument{
      {StyleNote::Kind::NotApplied,
       "colour function oklch() in stroke is not supported in a <style> sheet; taken as unset"}};
  EXPECT_EQ(s.resolver().documentNotes(), expectedDocument);
}

TEST(CascadeNotes, NoSheetNoNotes) {
  const Styled s(R"x(<g stroke="red"><path id="p" fill="#fff"/></g>)x");
  std::vector<StyleNote> notes;
  s.style("p", &notes);
  EXPECT_TRUE(notes.empty());
  // With no <style> element the resolver has no rules.
  EXPECT_FALSE(s.resolver().hasRules());
  EXPECT_TRUE(s.resolver().documentNotes().empty());
}

// Specificity packs ids from bit 20, classes from bit 10 and type names in the low bits; "g >
// path.a.b" has two types and two classes, giving (2 << 10) | 2 = 2050, and combinators add
// nothing.
TEST(CascadeSelectors, Specificity) {
  std::string why;
  EXPECT_EQ(parseSelector("*", why)->specificity, 0u);
  EXPECT_EQ(parseSelector("g path", why)->specificity, 2u);
  EXPECT_EQ(parseSelector("g > path.a.b", why)->specificity, (2u << 10) | 2u);
  EXPECT_EQ(parseSelector("#x .y", why)->specificity, (1u << 20) | (1u << 10));
  // Attribute selectors, pseudo-classes and pseudo-elements, sibling combinators, a trailing
  // combinator, a namespace prefix, an empty text and a bare dot are all rejected.
  for (const char* bad :
       {"a[x]", "a:hover", "a + b", "a ~ b", "a >", "svg|a", "", ".", "a::after"}) {
    // why is cleared each time so that the non-empty check proves this selector filled it in.
    why.clear();
    EXPECT_FALSE(parseSelector(bad, why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

TEST(CascadeDeclarations, SplitOutsideStringsAndBrackets) {
  std::vector<Declaration> out;
  std::vector<std::string_view> bad;
  // Semicolons inside quotes or url() do not split, the empty piece between ";;" is dropped, names
  // and values are trimmed, !important is taken off the value into the flag, and "nope", which has
  // no colon, goes to bad.
  parseDeclarations(R"x( fill : red ; font-family:"a;b" ; stroke:url(x;y) !important;;nope )x", out,
                    bad);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].name, "fill");
  EXPECT_EQ(out[0].value, "red");
  EXPECT_EQ(out[1].value, "\"a;b\"");
  EXPECT_EQ(out[2].value, "url(x;y)");
  EXPECT_TRUE(out[2].important);
  EXPECT_EQ(bad, (std::vector<std::string_view>{"nope"}));
  EXPECT_EQ(withoutComments("a/* x */b '/*c*/'"), "a b '/*c*/'");
}

// 5000 nested groups make a chain of 5002 elements; "g g g g path" matches, while ".z > g > path"
// finds no .z and stroke stays at its initial none. Only results are checked, with no time limit.
TEST(CascadeDepth, DeepNestingAndLongSelectorsStayCheap) {
  std::string body = "<style>g g g g path{fill:red} .z > g > path{stroke:blue}</style>";
  constexpr int kDepth = 5000;
  for (int i = 0; i < kDepth; ++i) body += "<g>";
  body += "<path id=\"p\"/>";
  for (int i = 0; i < kDepth; ++i) body += "</g>";
  const Styled s(body);
  const ComputedStyle style = s.style("p");
  EXPECT_EQ(style[Property::Fill], "red");
  EXPECT_EQ(style[Property::Stroke], "none");
}

// rgb names Color::fromRgb, whose channels run from 0 to 1, so blue is rgb(0, 0, 1).
constexpr auto rgb = &Color::fromRgb;

// Builds a fresh document on each call and passes the same notes list to the cascade and to
// paintStyleOf, so notes from both steps land together.
PaintStyle paintOf(const std::string& body, const char* id, PaintContext context = {},
                   std::vector<StyleNote>* notes = nullptr) {
  const Styled s(body);
  return paintStyleOf(s.style(id, notes), context, notes);
}

TEST(PaintFromStyle, InitialIsBlackFillNoStroke) {
  const PaintStyle p = paintOf(R"x(<path id="p"/>)x", "p");
  EXPECT_TRUE(p.fillPaint);
  EXPECT_EQ(p.fillColor, rgb(0, 0, 0));
  EXPECT_FALSE(p.strokePaint);
  EXPECT_EQ(p.strokeWidth, 1);
  EXPECT_EQ(p.miterLimit, 4);
}

// The upper-case RGB() and Round are accepted; 2pt is 2 * 96 / 72, 1mm is 96 / 25.4, 1in is 96,
// commas and spaces both separate dashes, and cap 1 and join 2 are the values this input gives.
TEST(PaintFromStyle, EveryStrokeProperty) {
  const PaintStyle p = paintOf(
      R"x(<style>.s{stroke:RGB(0 0 255);stroke-width:2pt;stroke-linecap:Round;stroke-linejoin:bevel}</style>)x"
      R"x(<path id="p" class="s" fill="none" stroke-miterlimit="7" stroke-dasharray="1mm, 2 3")x"
      R"x( stroke-dashoffset="1in" fill-rule="evenodd"/>)x",
      "p");
  EXPECT_FALSE(p.fillPaint);
  EXPECT_TRUE(p.strokePaint);
  EXPECT_EQ(p.strokeColor, rgb(0, 0, 1));
  EXPECT_NEAR(p.strokeWidth, 2.0 * 96 / 72, 1e-12);
  EXPECT_EQ(p.cap, 1);
  EXPECT_EQ(p.join, 2);
  EXPECT_EQ(p.miterLimit, 7);
  ASSERT_EQ(p.dash.size(), 3u);
  EXPECT_NEAR(p.dash[0], 96 / 25.4, 1e-12);
  EXPECT_EQ(p.dash[1], 2);
  EXPECT_EQ(p.dashOffset, 96);
  EXPECT_TRUE(p.evenOdd);
}

// currentColor on the group is resolved against the path's own color #00ff00, not the group's red.
TEST(PaintFromStyle, CurrentColorComesFromTheElementsColor) {
  const PaintStyle p = paintOf(
      R"x(<g stroke="currentColor" color="red"><path id="p" style="color:#00ff00"/></g>)x", "p");
  EXPECT_TRUE(p.strokePaint);
  EXPECT_EQ(p.strokeColor, rgb(0, 1, 0));
}

// With a default PaintContext a url() reference counts as paint, of kind PaintServer and with no
// single colour.
TEST(PaintFromStyle, UrlIsPaintWithoutOneColour) {
  const PaintStyle p = paintOf(R"x(<path id="p" stroke="url(#g)"/>)x", "p");
  EXPECT_TRUE(p.strokePaint);
  EXPECT_EQ(p.strokeColor.kind, Color::Kind::PaintServer);
}

TEST(PaintFromStyle, UrlToNothingUsesItsFallback) {
  PaintContext context;
  // Only "#real" exists, so fill uses its fallback blue and stroke, which has no fallback, is not
  // painted; each of the two gives one note.
  context.paintServerExists = [](std::string_view ref) { return ref == "#real"; };
  std::vector<StyleNote> notes;
  const PaintStyle p = paintOf(R"x(<path id="p" fill="url(#gone) blue" stroke="url(#gone)"/>)x",
                               "p", context, &notes);
  EXPECT_TRUE(p.fillPaint);
  EXPECT_EQ(p.fillColor, rgb(0, 0, 1));
  EXPECT_FALSE(p.strokePaint);
  EXPECT_EQ(notes.size(), 2u);
  EXPECT_EQ(paintOf(R"x(<path id="p" stroke="url(#real)"/>)x", "p", context).strokeColor.kind,
            Color::Kind::PaintServer);
}

// Zero alpha in the colour or zero opacity turns paint off; a partial alpha with 50% fill-opacity
// keeps paint on, and the colour compares equal to plain red.
TEST(PaintFromStyle, NoOpacityIsNoPaint) {
  EXPECT_FALSE(paintOf(R"x(<path id="p" fill="transparent"/>)x", "p").fillPaint);
  EXPECT_FALSE(paintOf(R"x(<path id="p" stroke="red" stroke-opacity="0"/>)x", "p").strokePaint);
  EXPECT_FALSE(paintOf(R"x(<path id="p" fill="rgba(1,2,3,0)"/>)x", "p").fillPaint);
  const PaintStyle half = paintOf(R"x(<path id="p" fill="#ff000080" fill-opacity="50%"/>)x", "p");
  EXPECT_TRUE(half.fillPaint);
  EXPECT_EQ(half.fillColor, rgb(1, 0, 0));
}

TEST(PaintFromStyle, LengthsAgainstFontAndViewport) {
  PaintContext context;
  // The first two values are the 300 by 400 viewport that percentages are measured against.
  context.lengths = {300, 400, 0};
  std::vector<StyleNote> notes;
  const PaintStyle em =
      paintOf(R"x(<g font-size="10"><path id="p" stroke-width="0.5em"/></g>)x", "p", context);
  EXPECT_EQ(em.strokeWidth, 5);
  // The diagonal of 300 x 400 over the square root of two.
  const PaintStyle percent = paintOf(R"x(<path id="p" stroke-width="10%"/>)x", "p", context);
  // sqrt((90000 + 160000) / 2) is about 353.55, so 10% is about 35.36.
  EXPECT_NEAR(percent.strokeWidth, std::sqrt((300.0 * 300 + 400 * 400) / 2) / 10, 1e-12);
  // With a default context there is no viewport, and the percentage gives one note.
  paintOf(R"x(<path id="p" stroke-width="10%"/>)x", "p", PaintContext{}, &notes);
  EXPECT_EQ(notes.size(), 1u);
}

TEST(PaintFromStyle, ZeroDashesAreSolidAndContextPaintIsNoted) {
  std::vector<StyleNote> notes;
  const PaintStyle p = paintOf(R"x(<path id="p" stroke="context-stroke" stroke-dasharray="0 0"/>)x",
                               "p", {}, &notes);
  // "0 0" sums to zero, so the stroke is solid rather than dashed.
  EXPECT_TRUE(p.dash.empty());
  EXPECT_TRUE(p.strokePaint);
  EXPECT_EQ(p.strokeColor.kind, Color::Kind::PaintServer);
  // context-stroke is painted as a paint server and gives one note.
  EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
}  // namespace host::svg_detail
