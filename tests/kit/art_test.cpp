/*
 * Tests the kit's Art handle against the fake host of StartedKitTest. The areas covered are making
 * new art at each paint order relative to a reference, the inert handle left when the host
 * refuses, the mapping of host art types to kit types, and the rotate and move transforms. Each
 * test first adds art to the fake host and then reads it back as kit handles through the current
 * document's matchingArt query. Transform tests check the matrix or resulting points the host
 * records, including the flip between host y and artboard y. A zero rotation or a zero move sends
 * nothing to the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_transform_suite.h"
#include "hdi/core/art.hpp"
#include "hdi/core/host_app.hpp"
#include "kit_fixture.hpp"

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;
using hdi::core::MatchArtSpec;
using hdi::core::PaintOrder;
using kit_test::segment;
using kit_test::StartedKitTest;
using testing::IsEmpty;

// Handles to all art of the fake document, in its order.
std::vector<std::unique_ptr<Art>> allArt() {
  // Ors together the five type flags these tests create, so one spec covers every kind of art they
  // add.
  const int everyType = hdi::core::MatchArtTypeGroup | hdi::core::MatchArtTypePath |
                        hdi::core::MatchArtTypeCompoundPath | hdi::core::MatchArtTypeText |
                        hdi::core::MatchArtTypePlaced;
  // Goes through the HostApp singleton, so it sees whatever the fixture's fake host holds at the
  // moment of the call.
  return hdi::core::HostApp::instance()->currentDocument()->matchingArt(
      {MatchArtSpec(everyType, 0, hdi::core::MatchModeAttrSet)});
}

// Yields nullptr when the document holds zero art or more than one, so a test's ASSERT_NE against
// nullptr also catches an unexpected art count.
std::unique_ptr<Art> onlyArt() {
  auto art = allArt();
  return art.size() == 1 ? std::move(art[0]) : nullptr;
}

// Pairs a kit paint order with the host placement constant the kit must pass to the host's new-art
// call.
struct OrderCase {
  PaintOrder order;
  int32_t host;
};

class NewArtOrder : public StartedKitTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(NewArtOrder, NewPathIsMadeByTheHostRelativeToTheReference) {
  // Art goes inside a group only, as the host has it.
  const bool inside =
      GetParam().host == HDI_PLACE_INSIDE_ON_TOP || GetParam().host == HDI_PLACE_INSIDE_ON_BOTTOM;
  // The inside orders need a group to place into; the other orders use a plain two-point open path
  // as the reference.
  const HdiArtHandle target = inside ? host.addGroup(HDI_ART_GROUP, {})
                                     : host.addPath({segment(0, 0), segment(10, 0)}, false);
  // The only art in the document is the target just added, now seen as a kit handle.
  const auto reference = onlyArt();
  ASSERT_NE(reference, nullptr);

  // Constructing an Art with a type, a paint order and a reference asks the host to make the art.
  // Exactly one newArt call must arrive, carrying the mapped type, the mapped placement and the
  // reference's host handle as prep.
  Art created(hdi::core::ArtTypePath, GetParam().order, reference.get());
  ASSERT_EQ(host.newArtCalls.size(), 1u);
  EXPECT_EQ(host.newArtCalls[0].type, HDI_ART_PATH);
  EXPECT_EQ(host.newArtCalls[0].paintOrder, GetParam().host);
  EXPECT_EQ(host.newArtCalls[0].prep, target);
  EXPECT_FALSE(created.isEmpty());
  EXPECT_EQ(created.artType(), hdi::core::ArtTypePath);
  ASSERT_NE(created.path(), nullptr);
  // A freshly made path holds no segment points.
  EXPECT_EQ(created.path()->segPointCount(), 0);
}

// One row for each of the four kit paint orders, with the host constant it must map to.
INSTANTIATE_TEST_SUITE_P(
    Orders, NewArtOrder,
    testing::Values(OrderCase{hdi::core::PaintOrderAbove, HDI_PLACE_ABOVE},
                    OrderCase{hdi::core::PaintOrderBelow, HDI_PLACE_BELOW},
                    OrderCase{hdi::core::PaintOrderInsideOnTop, HDI_PLACE_INSIDE_ON_TOP},
                    OrderCase{hdi::core::PaintOrderInsideOnBottom, HDI_PLACE_INSIDE_ON_BOTTOM}));

// The new art must land between the two existing paths in the host's paint order, not at either
// end.
TEST_F(StartedKitTest, NewArtAboveTheReferenceStandsDirectlyAboveIt) {
  const HdiArtHandle below = host.addPath({segment(0, 0), segment(10, 0)}, false);
  const HdiArtHandle above = host.addPath({segment(0, 5), segment(10, 5)}, false);
  const auto art = allArt();
  // art[0] is the first path added, that is, the one named below.
  const Art created(hdi::core::ArtTypePath, hdi::core::PaintOrderAbove, art[0].get());
  ASSERT_FALSE(created.isEmpty());
  // Three entries are expected: the two paths plus the new one, which must therefore sit at index
  // 1.
  ASSERT_EQ(host.paintOrder.size(), 3u);
  EXPECT_EQ(host.paintOrder[0], below);
  EXPECT_EQ(host.paintOrder[2], above);
}

TEST_F(StartedKitTest, ArtTheHostDoesNotMakeIsAnEmptyHandleThatDoesNothing) {
  // The fake host declines to make art, so the handle stays empty: it has no path, an unknown type
  // and no selection.
  host.refuseNewArt = true;
  Art refused(hdi::core::ArtTypePath, hdi::core::PaintOrderAbove, nullptr);
  EXPECT_TRUE(refused.isEmpty());
  EXPECT_EQ(refused.path(), nullptr);
  EXPECT_EQ(refused.artType(), hdi::core::ArtTypeUnknown);
  EXPECT_FALSE(refused.selected());

  // These calls on an empty handle must not reach the host, so neither attribute calls nor
  // transforms are recorded.
  refused.deselect();
  refused.rotate(Angle::Radians(1.0), ArtboardPoint(), false);
  refused.move(ArtboardPoint(1, 1), ArtboardPoint(), false);
  EXPECT_THAT(host.attributeCalls, IsEmpty());
  EXPECT_THAT(host.transforms, IsEmpty());
}

// A host art type constant and the kit ArtType it must be reported as.
struct TypeCase {
  int32_t host;
  ArtType kit;
};

class ArtTypes : public StartedKitTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(ArtTypes, HostArtTypeIsReportedAsTheKitsType) {
  host.addArt(GetParam().host);
  const auto art = onlyArt();
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->artType(), GetParam().kit);
}

INSTANTIATE_TEST_SUITE_P(Types, ArtTypes,
                         testing::Values(TypeCase{HDI_ART_GROUP, hdi::core::ArtTypeGroup},
                                         TypeCase{HDI_ART_PATH, hdi::core::ArtTypePath},
                                         TypeCase{HDI_ART_COMPOUND_PATH,
                                                  hdi::core::ArtTypeCompoundPath},
                                         TypeCase{HDI_ART_TEXT, hdi::core::ArtTypeText},
                                         TypeCase{HDI_ART_PLACED, hdi::core::ArtTypePlaced}));

// --- Transforms ---

// Where a rotation by a about pivot takes p, in the artboard frame.
ArtboardPoint rotatedOnPage(ArtboardPoint p, double a, ArtboardPoint pivot) {
  // Works in the artboard frame, where y is the host's y negated, so the sin terms carry the
  // opposite signs to the usual counterclockwise matrix. Example: p (1, 0) about the origin by pi
  // / 2 gives (0 + 0 + 0, 0 - 1 + 0) = (0, -1).
  const double x = p.x - pivot.x;
  const double y = p.y - pivot.y;
  return {pivot.x + x * std::cos(a) + y * std::sin(a), pivot.y - x * std::sin(a) + y * std::cos(a)};
}

// The parameter is the rotation angle in radians.
class Rotation : public StartedKitTest, public testing::WithParamInterface<double> {};

TEST_P(Rotation, HostRotatesAboutTheConvertedPivot) {
  const double a = GetParam();
  // In host coordinates; the artboard frame sees them with y negated.
  host.addPath({segment(7, -2), segment({3, 4}, {1, 9}, {-6, 5}), segment(0, 0)}, false);
  const auto art = onlyArt();
  // Points are read through the kit before rotating, so they are in the artboard frame, the same
  // frame as the pivot.
  const std::vector<hdi::core::ArtboardSegPoint> before = art->path()->segPoints();
  const ArtboardPoint pivot(3, 8);

  art->rotate(Angle::Radians(a), pivot, false);

  // Exactly one host transform is expected, with the objects flag and a line scale of 1.0.
  ASSERT_EQ(host.transforms.size(), 1u);
  EXPECT_EQ(host.transforms[0].flags, HDI_TRANSFORM_OBJECTS);
  EXPECT_EQ(host.transforms[0].lineScale, 1.0);
  const std::vector<hdi::core::ArtboardSegPoint> after = art->path()->segPoints();
  ASSERT_EQ(after.size(), before.size());
  // Every anchor and both handles of every segment must land where rotatedOnPage puts them, to
  // within 1e-12.
  for (std::size_t i = 0; i < after.size(); ++i) {
    for (auto [was, is] : {std::pair{before[i].p, after[i].p}, std::pair{before[i].in, after[i].in},
                           std::pair{before[i].out, after[i].out}}) {
      const ArtboardPoint expected = rotatedOnPage(was, a, pivot);
      EXPECT_NEAR(is.x, expected.x, 1e-12);
      EXPECT_NEAR(is.y, expected.y, 1e-12);
    }
  }
}

// The angles include a negative one and a half turn.
INSTANTIATE_TEST_SUITE_P(Angles, Rotation,
                         testing::Values(std::numbers::pi / 2, std::numbers::pi / 6, -2.5,
                                         std::numbers::pi));

// The tip (1, 0) turned by pi / 2 about the origin must end at (0, -1) in the artboard frame.
TEST_F(StartedKitTest, QuarterTurnTurnsTheXAxisUpThePage) {
  host.addPath({segment(1, 0), segment(0, 0)}, false);
  const auto art = onlyArt();
  art->rotate(Angle::Radians(std::numbers::pi / 2), ArtboardPoint(0, 0), false);
  const ArtboardPoint tip = art->path()->segPoints()[0].p;
  // A tolerance of 1e-15 absorbs cos(pi / 2) not being exactly zero.
  EXPECT_NEAR(tip.x, 0.0, 1e-15);
  EXPECT_NEAR(tip.y, -1.0, 1e-15);
}

// A zero-radian angle and a default Angle both count as no rotation, whatever the pivot or the
// last flag.
TEST_F(StartedKitTest, RotationByZeroAsksNothingOfTheHost) {
  host.addPath({segment(1, 0), segment(0, 0)}, false);
  onlyArt()->rotate(Angle::Radians(0.0), ArtboardPoint(3, 4), false);
  onlyArt()->rotate(Angle(), ArtboardPoint(), true);
  EXPECT_THAT(host.transforms, IsEmpty());
}

// The offset is the first point minus the second: (10, 5) - (2, 1) = (8, 4). The host therefore
// gets a pure translation with tx 8 and ty -4, because host y is artboard y negated.
TEST_F(StartedKitTest, MoveTranslatesByTheDifferenceWithHostYNegated) {
  host.addPath({segment(1, 0), segment(0, 0)}, false);
  onlyArt()->move(ArtboardPoint(10, 5), ArtboardPoint(2, 1), false);
  ASSERT_EQ(host.transforms.size(), 1u);
  const HdiMatrix& m = host.transforms[0].matrix;
  EXPECT_EQ(m.a, 1.0);
  EXPECT_EQ(m.b, 0.0);
  EXPECT_EQ(m.c, 0.0);
  EXPECT_EQ(m.d, 1.0);
  EXPECT_EQ(m.tx, 8.0);
  EXPECT_EQ(m.ty, -4.0);
  EXPECT_EQ(host.transforms[0].flags, HDI_TRANSFORM_OBJECTS);
  EXPECT_EQ(host.transforms[0].lineScale, 1.0);
}

// Equal points give a zero offset and no host transform; this includes default points with the
// last flag set to true.
TEST_F(StartedKitTest, MoveBetweenEqualPointsAsksNothingOfTheHost) {
  host.addPath({segment(1, 0), segment(0, 0)}, false);
  onlyArt()->move(ArtboardPoint(4, -7), ArtboardPoint(4, -7), false);
  onlyArt()->move(ArtboardPoint(), ArtboardPoint(), true);
  EXPECT_THAT(host.transforms, IsEmpty());
}

// Copy construction and copy assignment both keep the same host art. Deselecting through the
// assigned handle clears the selected attribute on the path the host holds.
TEST_F(StartedKitTest, CopiedHandleRefersToTheSameArt) {
  const HdiArtHandle path = host.addPath({segment(1, 0)}, false, HDI_ART_SELECTED);
  const auto original = onlyArt();
  Art copy = *original;
  // An unknown type with no reference gives an empty handle, so the assignment below replaces an
  // empty one.
  Art assigned(hdi::core::ArtTypeUnknown, hdi::core::PaintOrderAbove, nullptr);
  ASSERT_TRUE(assigned.isEmpty());
  assigned = copy;
  assigned.deselect();
  EXPECT_EQ(host.art(path).attributes, 0);
  // Each handle returns its own path object, yet both read the same art's single segment point.
  EXPECT_NE(copy.path(), original->path());
  EXPECT_EQ(copy.path()->segPointCount(), 1);
}

}  // namespace
