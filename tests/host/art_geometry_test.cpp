/*
 * Checks the path geometry helpers from the document header. reversePath should reverse segment
 * order, swap each segment's in and out handles and keep closed, so running it twice restores the
 * path. transformArt maps anchors and handles through a Matrix, multiplies line sizes by its scale
 * and reaches into groups, and Matrix products apply the right factor first.
 */
#include <gtest/gtest.h>

#include "host/document/document.hpp"

namespace host {
namespace {

Segment seg(Point p, Point in, Point out, bool corner = true) {
  return Segment{p, in, out, corner};
}

// Each call builds a fresh path, so a later call gives an untouched copy to compare against; the
// first segment is smooth, the others corners.
std::unique_ptr<Art> threeAnchors(bool closed) {
  auto path = std::make_unique<Art>(ArtKind::Path);
  path->segments = {seg({0, 0}, {-1, 0}, {1, 1}, false), seg({5, 0}, {4, 2}, {6, -2}),
                    seg({9, 9}, {8, 8}, {9, 9})};
  path->closed = closed;
  return path;
}

TEST(ReversePath, ReversesOrderAndSwapsEachSegmentsHandles) {
  const auto made = threeAnchors(false);
  Art& path = *made;
  reversePath(path);
  // The last anchor (9,9), with in (8,8) and out (9,9), comes first with in (9,9) and out (8,8);
  // the smooth flag stays with anchor (0,0).
  const std::vector<Segment> expected{seg({9, 9}, {9, 9}, {8, 8}), seg({5, 0}, {6, -2}, {4, 2}),
                                      seg({0, 0}, {1, 1}, {-1, 0}, false)};
  EXPECT_EQ(path.segments, expected);
  EXPECT_FALSE(path.closed);
}

TEST(ReversePath, KeepsAClosedPathClosedAndTwiceGivesTheOriginal) {
  const auto made = threeAnchors(true);
  Art& path = *made;
  reversePath(path);
  EXPECT_TRUE(path.closed);
  // The closing piece is the old closing piece run backwards.
  EXPECT_EQ(path.segments[2].p, (Point{0, 0}));
  EXPECT_EQ(path.segments[2].out, (Point{-1, 0}));
  EXPECT_EQ(path.segments[0].in, (Point{9, 9}));
  reversePath(path);
  // A fresh threeAnchors(true) is the reference, so two reversals must give back exactly the
  // original segments.
  EXPECT_EQ(path.segments, threeAnchors(true)->segments);
}

TEST(TransformArt, MovesAnchorsAndHandlesAndScalesLines) {
  const auto made = threeAnchors(false);
  Art& path = *made;
  path.style.edit().strokeWidth = 2;
  path.style.edit().dash = {3, 1};
  path.style.edit().dashOffset = 1;
  // A quarter turn counter-clockwise, then a shift.
  transformArt(path, Matrix{0, 1, -1, 0, 10, 20}, 1.5);
  // The matrix maps (x, y) to (-y + 10, x + 20): anchor (5,0) goes to (10,25), in (4,2) to (8,24)
  // and out (6,-2) to (12,26).
  EXPECT_EQ(path.segments[1], seg({10, 25}, {8, 24}, {12, 26}));
  EXPECT_EQ(path.segments[0].corner, false);
  // Width 2, dash {3,1} and offset 1 all scale by 1.5.
  EXPECT_EQ(path.style->strokeWidth, 3);
  EXPECT_EQ(path.style->dash, (std::vector<double>{4.5, 1.5}));
  EXPECT_EQ(path.style->dashOffset, 1.5);
}

TEST(TransformArt, ReachesGroupContentsAndPlacesTextInFileCoordinates) {
  Art group(ArtKind::Group);
  Art* child = appendChild(group, std::make_unique<Art>(ArtKind::Path));
  child->segments = {seg({1, 1}, {1, 1}, {1, 1})};
  Art* text = appendChild(group, std::make_unique<Art>(ArtKind::Text));
  // Only the group is passed in, yet the child at (1,1) still moves to (4,5).
  transformArt(group, Matrix{1, 0, 0, 1, 3, 4}, 1);
  EXPECT_EQ(child->segments[0].p, (Point{4, 5}));
  // Up by 4 in the document is up by 4 on the page: y - 4 in the file.
  EXPECT_TRUE(text->placement == (Matrix{1, 0, 0, 1, 3, -4}));
}

TEST(MatrixProduct, AppliesTheRightFactorFirst) {
  const Matrix scale{2, 0, 0, 2, 0, 0};
  const Matrix shift{1, 0, 0, 1, 1, 0};
  // scale * shift shifts first, taking (1,1) to (2,1) and then doubling it to (4,2); shift * scale
  // doubles to (2,2) and then shifts to (3,2).
  EXPECT_EQ(apply(scale * shift, Point{1, 1}), (Point{4, 2}));
  EXPECT_EQ(apply(shift * scale, Point{1, 1}), (Point{3, 2}));
}

}  // namespace
}  // namespace host
