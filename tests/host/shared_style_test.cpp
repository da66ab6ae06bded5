// Art shares equal paint styles; these would catch a change to one art's style
// showing through another's, or a shared style freed while still held.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/document/shared_style.hpp"

namespace host {
namespace {

PaintStyle stroked(double width) {
  PaintStyle style;
  style.strokePaint = true;
  style.strokeWidth = width;
  return style;
}

TEST(SharedStyle, EqualStylesSetInARowAreOneStyle) {
  const SharedStyle a(stroked(2));
  SharedStyle b;
  b = stroked(2);
  EXPECT_EQ(&*a, &*b);
}

TEST(SharedStyle, AnEditChangesOnlyTheEditedArtsStyle) {
  SharedStyle a(stroked(3));
  const SharedStyle b(stroked(3));
  a.edit().strokeWidth = 5;
  EXPECT_EQ(a->strokeWidth, 5);
  EXPECT_EQ(b->strokeWidth, 3);
  // Nor does it change the style kept for art set alike later.
  EXPECT_EQ(SharedStyle(stroked(3))->strokeWidth, 3);
}

TEST(SharedStyle, EditingTheInitialStyleLeavesItForNewArt) {
  SharedStyle a;
  a.edit().strokeWidth = 7;
  EXPECT_EQ(SharedStyle()->strokeWidth, PaintStyle{}.strokeWidth);
}

TEST(SharedStyle, ACopyKeepsTheStyleAfterTheOriginalAndEveryRecentStyleGo) {
  std::optional<SharedStyle> original(std::in_place, stroked(11));
  SharedStyle copy;
  copy = *original;
  original.reset();
  // Push the style out of those kept for reuse.
  for (int i = 0; i < 20; ++i) SharedStyle pushed(stroked(100 + i));
  EXPECT_EQ(copy->strokeWidth, 11);
  const SharedStyle again(copy);
  EXPECT_EQ(&*again, &*copy);
}

}  // namespace
}  // namespace host
