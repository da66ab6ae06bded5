/*
 * Tests Bezier::tangentAngle, which gives the direction of a cubic piece at parameter t as a page
 * angle, with y negated because point y runs down the page. At an end the angle comes from the
 * nearest handle unless that handle lies within kTolerance of the anchor in both coordinates; in
 * that case the other handle is used, without a check of its own. Inside the piece the angle is
 * checked against a central difference computed by a separate Bernstein evaluator. A t outside [0,
 * 1] is clamped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "hdi/core/bezier.hpp"
#include "row_name.hpp"

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::Bezier;

// A handle counts as retracted only when both of its offsets from the anchor are strictly smaller
// in magnitude than this. An offset of exactly this size counts as pulled, as the cases below
// show.
constexpr double kTolerance = 9.999999999999999e-05;
constexpr double kPi = std::numbers::pi;

TEST(RetractedTolerance, IsTheDoubleJustBelowOneTenThousandth) {
  EXPECT_EQ(kTolerance, std::nextafter(1e-4, 0.0));
}

// The last piece ends at the origin; its first handle P1 lies straight down the page's y axis
// from there, so that an end taken from P1 points up the page (pi / 2).
struct EndCase {
  const char* label;
  ArtboardPoint p2;
  double angle;
};

class EndRule : public testing::TestWithParam<EndCase> {};

TEST_P(EndRule, EndDirectionComesFromP2UnlessItIsRetracted) {
  // With P2 retracted the direction runs from P1 (0, 10) to P3 (0, 0), that is (0, -10), and
  // -atan2(-10, 0) = pi / 2. With P2 at (-3, 4) the direction becomes (3, -4).
  const Bezier piece({0, 20}, {0, 10}, GetParam().p2, {0, 0});
  EXPECT_DOUBLE_EQ(piece.tangentAngle(1.0).asRadians(), GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, EndRule,
    testing::Values(EndCase{"RetractedOntoTheAnchor", {0, 0}, kPi / 2},
                    EndCase{"WithinTheToleranceInBothCoordinates", {-5e-5, 5e-5}, kPi / 2},
                    EndCase{
                        "JustInsideTheTolerance", {-std::nextafter(kTolerance, 0.0), 0}, kPi / 2},
                    EndCase{"ExactlyAtTheToleranceInXCountsAsPulled", {-kTolerance, 0}, 0.0},
                    EndCase{"ExactlyAtTheToleranceInYCountsAsPulled", {0, -kTolerance}, -kPi / 2},
                    EndCase{"PulledByTwoTenThousandthsInX", {-0.0002, 0}, 0.0},
                    EndCase{"PulledInYOnly", {-5e-5, -0.0002}, -std::atan2(0.0002, 5e-5)},
                    EndCase{"PulledFarAside", {-3, 4}, -std::atan2(-4.0, 3.0)}),
    test_common::RowName());

// All four points are equal, so there is no direction and the angle is zero at both ends.
TEST(BezierTangent, ZeroPieceHasAngleZero) {
  const Bezier piece({0, 0}, {0, 0}, {0, 0}, {0, 0});
  EXPECT_EQ(piece.tangentAngle(1.0).asRadians(), 0.0);
  EXPECT_EQ(piece.tangentAngle(0.0).asRadians(), 0.0);
}

// P2 sits on the end anchor, so the rule falls back to P1, which sits there too. P1 gets no
// retraction test of its own, so the direction is the zero vector and the angle is zero rather
// than coming from P0.
TEST(BezierTangent, OnlyP2IsTestedSoAFirstHandleOnTheEndGivesZero) {
  const Bezier piece({5, 5}, {1, 1}, {1, 1}, {1, 1});
  EXPECT_EQ(piece.tangentAngle(1.0).asRadians(), 0.0);
}

TEST(BezierTangent, StraightPieceWithoutHandlesPointsAlongItself) {
  // Along +x, and towards the top of the page (host y up): the two directions of the host paths
  // that run from (0, 0) to (10, 0) and to (0, 10).
  EXPECT_DOUBLE_EQ(Bezier({0, 0}, {0, 0}, {10, 0}, {10, 0}).tangentAngle(1.0).asRadians(), 0.0);
  // A piece ending at (0, -10) points up the page, giving pi / 2.
  EXPECT_DOUBLE_EQ(Bezier({0, 0}, {0, 0}, {0, -10}, {0, -10}).tangentAngle(1.0).asRadians(),
                   kPi / 2);
  // The direction (3, -4) gives -atan2(-4, 3), which equals atan2(4, 3).
  EXPECT_DOUBLE_EQ(Bezier({1, 1}, {1, 1}, {4, -3}, {4, -3}).tangentAngle(1.0).asRadians(),
                   std::atan2(4.0, 3.0));
}

TEST(BezierTangent, StartDirectionComesFromP1UnlessItIsRetracted) {
  // A pulled P1 (5, 0) gives the start angle 0. With P1 on P0 the start falls back to P2 (0, -5),
  // giving pi / 2.
  EXPECT_DOUBLE_EQ(Bezier({0, 0}, {5, 0}, {0, -5}, {9, 9}).tangentAngle(0.0).asRadians(), 0.0);
  EXPECT_DOUBLE_EQ(Bezier({0, 0}, {0, 0}, {0, -5}, {9, 9}).tangentAngle(0.0).asRadians(), kPi / 2);
}

TEST(BezierTangent, TIsClampedToTheEnds) {
  // A t of 5 clamps to 1 and a t of -2 clamps to 0.
  const Bezier piece({0, 0}, {3, -1}, {7, 4}, {10, 2});
  EXPECT_EQ(piece.tangentAngle(5.0), piece.tangentAngle(1.0));
  EXPECT_EQ(piece.tangentAngle(-2.0), piece.tangentAngle(0.0));
}

ArtboardPoint pointAt(const Bezier& b, double t) {
  const double u = 1 - t;
  // Bernstein weights (1-t)^3, 3(1-t)^2 t, 3(1-t) t^2 and t^3, computed independently of Bezier's
  // own code.
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * b.p0.x + w1 * b.p1.x + w2 * b.p2.x + w3 * b.p3.x,
          w0 * b.p0.y + w1 * b.p1.y + w2 * b.p2.y + w3 * b.p3.y};
}

class InnerTangent : public testing::TestWithParam<double> {};

TEST_P(InnerTangent, InsideThePieceTheAngleFollowsTheCurve) {
  const Bezier piece({0, 0}, {2, -6}, {9, 5}, {12, -1});
  const double t = GetParam();
  const double h = 1e-6;
  const ArtboardPoint ahead = pointAt(piece, t + h);
  const ArtboardPoint behind = pointAt(piece, t - h);
  // The central difference uses a step of 1e-6, and its y difference is negated to match the
  // page's downward y.
  EXPECT_NEAR(piece.tangentAngle(t).asRadians(),
              -std::atan2(ahead.y - behind.y, ahead.x - behind.x), 1e-8);
}

// Only interior values are used, away from the end rule and from clamping.
INSTANTIATE_TEST_SUITE_P(Parameters, InnerTangent, testing::Values(0.1, 0.25, 0.5, 0.8, 0.99));

}  // namespace
