// Saving what a session changed: only those bytes of the file change.
#include <gtest/gtest.h>

#include <string>

#include "row_name.hpp"
#include "svg_test_support.hpp"

namespace host {
namespace {

using test::readBody;
using test::svgWith;

// One row of the reversal table: the element text as it stands in the file, and the same element
// as the save must write it.
struct Reversal {
  const char* name;
  std::string element;   // as read
  std::string expected;  // as saved after the reversal
};

class ReversedArt : public ::testing::TestWithParam<Reversal> {};

// Only the reversed geometry may differ. The whole saved text is compared with the expected
// element inside the same surrounding document, so any other changed byte fails the test.
// Unrelated attributes and their quote style must survive untouched.
TEST_P(ReversedArt, RewritesOnlyItsOwnGeometryExactly) {
  Document doc = readBody(GetParam().element);
  Art& art = *doc.findById("p");
  // A compound path keeps its subpaths as children. The second child is reversed here, so in "M 0
  // 0 L 1 1 M 5 5 L 6 7" only the second subpath turns into "M 6,7 L 5,5".
  Art& path = art.kind == ArtKind::CompoundPath ? *std::next(art.children.begin()) : art;
  reversePath(path);
  EXPECT_EQ(svgText(doc), svgWith(GetParam().expected));
}

// Worked row: in "m 0,0 L 10 5 c 1 2 3 4 5 6" the relative curve starts at 10,5, so its controls
// are 11,7 and 13,9 and it ends at 15,11. Reversed, the path becomes "M 15,11 C 13,9 11,7 10,5 L
// 0,0". Line and polyline rows keep each number's own text ("3.50", "5.0"). In the erroneous path,
// the dangling "h" is dropped, leaving three anchors.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReversedArt,
    ::testing::Values(
        Reversal{"Path",
                 R"x(<path id="p" d="m 0,0 L 10 5 c 1 2 3 4 5 6" stroke="#000" data-x='1'/>)x",
                 R"x(<path id="p" d="M 15,11 C 13,9 11,7 10,5 L 0,0" stroke="#000" data-x='1'/>)x"},
        Reversal{"PathUnderATransform",
                 R"x(<path id="p" transform="rotate(33)" d="M 0.1 0.2 L 0.3 0.4"/>)x",
                 R"x(<path id="p" transform="rotate(33)" d="M 0.3,0.4 L 0.1,0.2"/>)x"},
        Reversal{"Line", R"x(<line id="p" x1="1" y1="2" x2="3.50" y2='4'/>)x",
                 R"x(<line id="p" x1="3.50" y1="4" x2="1" y2='2'/>)x"},
        Reversal{"Polyline", R"x(<polyline id="p" points="1,2 3 4, 5.0,6"></polyline>)x",
                 R"x(<polyline id="p" points="5.0,6 3,4 1,2"></polyline>)x"},
        Reversal{"CompoundMember", R"x(<path id="p" d="M 0 0 L 1 1 M 5 5 L 6 7"/>)x",
                 R"x(<path id="p" d="M 0,0 L 1,1 M 6,7 L 5,5"/>)x"},
        // What no renderer draws is not drawn the other way either.
        Reversal{"PathWithAnError", R"x(<path id="p" d="M 0 0 L 1 1 2 0 h"/>)x",
                 R"x(<path id="p" d="M 2,0 L 1,1 L 0,0"/>)x"}),
    test_common::RowName());

// Builds a straight two-anchor path with every handle retracted onto its anchor. Its fill is gray
// 1, which saves as "fill:#000000", as the test below expects.
std::unique_ptr<Art> newPath(Point from, Point to) {
  auto art = std::make_unique<Art>(ArtKind::Path);
  art->segments = {Segment{from, from, from}, Segment{to, to, to}};
  art->style.edit().fillPaint = true;
  art->style.edit().fillColor = Color{Color::Kind::Gray, 1};
  return art;
}

// The member's parent is the compound path itself. New art therefore goes one level up, into the
// same group, and is written directly after the compound path's element and before path "z". The
// points 1,2 and 3,4 save as "M 1,-2 L 3,-4" because y is negated on the way out.
TEST(NewArt, AboveAMemberOfACompoundPathGoesRightAfterTheCompoundPath) {
  Document doc = readBody(R"x(<g><path id="c" d="M 0 0 L 1 1 M 5 5 L 6 7"/><path id="z"/></g>)x");
  Art& member = *doc.findById("c")->children.begin();
  Art* made = doc.insertNextTo(member, newPath({1, 2}, {3, 4}), true);
  EXPECT_EQ(made->parent, doc.findById("c")->parent);
  const std::string text = svgText(doc);
  EXPECT_NE(text.find(R"x(L 6 7"/><path d="M 1,-2 L 3,-4" style="fill:#000000;)x"),
            std::string::npos)
      << text;
}

// The group carries a translate, skew and scale. The new path starts at the target's last anchor
// in document coordinates, so it must be written in the group's user space to land back at that
// point when read.
TEST(NewArt, IsMappedBackIntoItsParentsUserSpace) {
  Document doc = readBody(
      R"x(<g transform="translate(10 20) skewX(30) scale(2 0.5)"><path id="t" d="M 1 2 L 3 4"/></g>)x");
  const Art& target = *doc.findById("t");
  const Point end = target.segments.back().p;
  doc.insertNextTo(*doc.findById("t"), newPath(end, Point{end.x + 1, end.y}), true);
  // Only a reread shows which coordinates were written. It checks that mapping through the inverse
  // transform and back agrees to within 1e-12.
  const Document again = readSvgText(svgText(doc), "again.svg");
  const Art& made = *again.findById("t")->above();
  EXPECT_NEAR(made.segments[0].p.x, end.x, 1e-12);
  EXPECT_NEAR(made.segments[0].p.y, end.y, 1e-12);
  EXPECT_NEAR(made.segments[1].p.x, end.x + 1, 1e-12);
  // The file's own point 3,4 is where it always was.
  EXPECT_NE(svgText(doc).find(R"x(d="M 1 2 L 3 4"/>)x"), std::string::npos);
}

// A self-closing group has to be split into an open and a close tag so the new path can go between
// them. The path's style runs through to "marker:none".
TEST(NewArt, InAnEmptyGroupOpensIt) {
  Document doc = readBody(R"x(<g id="g"/>)x");
  doc.insertInside(*doc.findById("g"), newPath({0, 0}, {1, 0}), true);
  const std::string text = svgText(doc);
  EXPECT_NE(text.find(R"x(<g id="g"><path d="M 0,0 L 1,0" style=")x"), std::string::npos) << text;
  EXPECT_NE(text.find(R"x(marker:none"/></g>)x"), std::string::npos) << text;
}

// The class rule supplies the stroke. The !important id rule beats both the path's
// stroke-width="1" and the group's 9, and 3pt is 3 × 96/72 = 4 user units. The round cap comes
// from the group's style attribute, and fill="none" turns fill paint off.
TEST(Paint, IsWhatTheCascadeGives) {
  const Document doc = readBody(
      R"x(<style>.s { stroke: #00f } #x { stroke-width: 3pt !important }</style>)x"
      R"x(<g style="stroke-linecap:round" stroke-width="9"><path id="x" class="s" fill="none" )x"
      R"x(stroke-width="1" d="M 0 0 L 1 1"/></g>)x");
  const PaintStyle& s = doc.findById("x")->style;
  EXPECT_FALSE(s.fillPaint);
  EXPECT_TRUE(s.strokePaint);
  EXPECT_EQ(s.strokeColor, (Color{Color::Kind::Rgb, 0, 0, 0, 1}));
  EXPECT_EQ(s.strokeWidth, 4);
  EXPECT_EQ(s.cap, 1);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// The @media rule and calc() cannot be resolved. The same calc() on two paths must yield one note
// ending in " and 1 more: " rather than two separate notes.
TEST(Notes, WhatTheHostCannotWorkOutIsReportedOnceWithACount) {
  const Document doc =
      readBody(R"x(<style>@media print { path { stroke: red } } path[d] { stroke: blue }</style>)x"
               R"x(<path style="stroke-width: calc(1px + 2px)" d="M 0 0 L 1 1"/>)x"
               R"x(<path style="stroke-width: calc(1px + 2px)" d="M 0 0 L 1 1"/>)x");
  ASSERT_GE(doc.notes.size(), 2u);
  std::string all;
  for (const std::string& note : doc.notes) all += note + "\n";
  EXPECT_NE(all.find(" and 1 more: "), std::string::npos) << all;
}

}  // namespace
}  // namespace host
