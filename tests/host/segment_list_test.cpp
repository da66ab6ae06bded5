/*
 * Tests SegmentList against std::vector<Segment> as the reference: construction, indexing,
 * iteration, reverse, copies, moves, set, resize, assignment and equality should each give what a
 * vector of the same segments gives. The parameterised cases describe corner flags as strings,
 * with lengths from zero to seventeen that include seven, eight and nine.
 */
#include "host/document/segment_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {
namespace {

// Segment i has points of its own, so that any mix-up of order shows.
Segment numbered(int i, bool corner) {
  // Every coordinate follows from i, so no two segments are equal; i = 2 gives p (2,-2), in
  // (1.75,2.5) and out (2.75,-2.5).
  const double x = i;
  return Segment{{x, -x}, {x - 0.25, x + 0.5}, {x + 0.75, -x - 0.5}, corner};
}

// corners[i] is segment i's flag: '1' a corner, '0' smooth.
std::vector<Segment> segmentsOf(const std::string& corners) {
  // segmentsOf("01") gives a smooth segment 0, then a corner segment 1.
  std::vector<Segment> out;
  for (std::size_t i = 0; i < corners.size(); ++i)
    out.push_back(numbered(static_cast<int>(i), corners[i] == '1'));
  return out;
}

struct Corners {
  const char* name;
  const char* corners;
};

// Lets gtest print a case by its name.
void PrintTo(const Corners& c, std::ostream* os) {
  *os << c.name;
}

class SegmentListCorners : public ::testing::TestWithParam<Corners> {};

// The last argument names each instance after its name field, as in
// Lengths/SegmentListCorners.ReversesAsAVectorDoes/Seven.
INSTANTIATE_TEST_SUITE_P(
    Lengths, SegmentListCorners,
    ::testing::Values(Corners{"Empty", ""}, Corners{"OneSmooth", "0"}, Corners{"OneCorner", "1"},
                      Corners{"Seven", "0110100"}, Corners{"OneByte", "10010110"},
                      Corners{"Nine", "011111110"}, Corners{"Seventeen", "10000000100000001"},
                      Corners{"AllSmooth", "0000000000"}, Corners{"AllCorners", "1111111111"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(SegmentListCorners, GivesBackWhatWasAssigned) {
  const std::vector<Segment> expected = segmentsOf(GetParam().corners);
  const SegmentList list(expected);
  ASSERT_EQ(list.size(), expected.size());
  EXPECT_EQ(list.empty(), expected.empty());
  // Every way of reading back is checked: indexing, toVector, comparison with the vector and
  // range-for iteration.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]) << i;
  EXPECT_EQ(list.toVector(), expected);
  EXPECT_EQ(list, expected);
  std::vector<Segment> iterated;
  for (const Segment& s : list) iterated.push_back(s);
  EXPECT_EQ(iterated, expected);
}

TEST_P(SegmentListCorners, ReversesAsAVectorDoes) {
  std::vector<Segment> expected = segmentsOf(GetParam().corners);
  SegmentList list(expected);
  list.reverse();
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(list.toVector(), expected);
}

TEST_P(SegmentListCorners, CopiesAndMovesKeepEveryFlag) {
  const std::vector<Segment> expected = segmentsOf(GetParam().corners);
  const SegmentList original(expected);
  SegmentList copy(original);
  EXPECT_EQ(copy, original);
  SegmentList moved(std::move(copy));
  EXPECT_EQ(moved.toVector(), expected);
  // The test holds SegmentList to leaving a moved-from list empty.
  EXPECT_TRUE(copy.empty());  // what a move leaves behind
  // Both targets start with other content, first one segment and then thirteen, so assignment must
  // replace rather than merge.
  SegmentList assigned{numbered(100, false)};
  assigned = moved;
  EXPECT_EQ(assigned.toVector(), expected);
  SegmentList moveAssigned(segmentsOf("0101010101010"));
  moveAssigned = std::move(assigned);
  EXPECT_EQ(moveAssigned.toVector(), expected);
}

TEST_P(SegmentListCorners, SetChangesOneSegmentOnly) {
  std::vector<Segment> expected = segmentsOf(GetParam().corners);
  SegmentList list(expected);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Segment flipped = expected[i];
    flipped.corner = !flipped.corner;
    flipped.out.x += 1;
    // Flipping the flag, nudging out.x and then checking the whole list shows any set that touches
    // a neighbour.
    list.set(i, flipped);
    expected[i] = flipped;
    EXPECT_EQ(list.toVector(), expected) << i;
  }
}

TEST(SegmentList, EmptyListHasNothing) {
  const SegmentList list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.size(), 0u);
  EXPECT_TRUE(list.begin() == list.end());
  EXPECT_EQ(list, std::vector<Segment>{});
  EXPECT_EQ(list, SegmentList{});
  EXPECT_TRUE(list.toVector().empty());
  // at checks its index and throws std::out_of_range; the void cast discards the unused result.
  EXPECT_THROW((void)list.at(0), std::out_of_range);
  SegmentList copy(list);
  // Reverse and resize to zero on an empty copy must be harmless.
  copy.reverse();
  copy.resize(0);
  EXPECT_TRUE(copy.empty());
}

TEST(SegmentList, AtThrowsPastTheEnd) {
  const SegmentList list(segmentsOf("01"));
  EXPECT_EQ(list.at(1), numbered(1, true));
  EXPECT_THROW((void)list.at(2), std::out_of_range);
}

TEST(SegmentList, FrontAndBack) {
  const SegmentList list(segmentsOf("0110100011"));
  EXPECT_EQ(list.front(), numbered(0, false));
  EXPECT_EQ(list.back(), numbered(9, true));
}

TEST(SegmentList, GrowingFillsWithTheGivenSegment) {
  SegmentList list(segmentsOf("0000000"));
  const Segment fill = numbered(50, true);
  // Seven segments grow to twelve, and the last five are copies of fill.
  list.resize(12, fill);
  std::vector<Segment> expected = segmentsOf("0000000");
  expected.resize(12, fill);
  EXPECT_EQ(list, expected);
}

TEST(SegmentList, GrowingWithoutAFillAddsDefaultSegments) {
  SegmentList list(segmentsOf("000000000"));
  list.resize(11);
  std::vector<Segment> expected = segmentsOf("000000000");
  expected.resize(11);
  EXPECT_EQ(list, expected);
  // A default Segment is a corner, so both added segments are corners.
  EXPECT_TRUE(list[10].corner);
}

// Shrinking keeps the allocation; growing again must not bring the old flags back.
TEST(SegmentList, ShrinkingThenGrowingForgetsTheDroppedSegments) {
  SegmentList list(segmentsOf("1111111111111111"));
  list.resize(3);
  EXPECT_EQ(list, segmentsOf("111"));
  const Segment smooth = numbered(7, false);
  // Positions 3 to 15 must come out as smooth copies of the fill, not as the corners the shrink
  // dropped.
  list.resize(16, smooth);
  std::vector<Segment> expected = segmentsOf("111");
  expected.resize(16, smooth);
  EXPECT_EQ(list, expected);
}

TEST(SegmentList, GrowingOneAtATimeKeepsEverySegment) {
  SegmentList list;
  std::vector<Segment> expected;
  for (int i = 0; i < 40; ++i) {
    // Forty single-step growths, each followed by set on the new last slot; every third segment is
    // a corner.
    const Segment s = numbered(i, i % 3 == 0);
    list.resize(list.size() + 1);
    list.set(list.size() - 1, s);
    expected.push_back(s);
  }
  EXPECT_EQ(list, expected);
}

TEST(SegmentList, AssignsFromVectorsAndBracedLists) {
  SegmentList list(segmentsOf("0101010101"));
  list = segmentsOf("10");
  EXPECT_EQ(list, segmentsOf("10"));
  list = {numbered(0, true), numbered(1, false), numbered(2, false)};
  EXPECT_EQ(list, segmentsOf("100"));
  list.assign(segmentsOf("0011001100"));
  EXPECT_EQ(list, segmentsOf("0011001100"));
  list = std::vector<Segment>{};
  EXPECT_TRUE(list.empty());
}

TEST(SegmentList, CopyAssignmentToItselfKeepsTheSegments) {
  SegmentList list(segmentsOf("0110110110"));
  const SegmentList& same = list;
  // Assigning the list to itself through a reference must keep all ten segments.
  list = same;
  EXPECT_EQ(list, segmentsOf("0110110110"));
}

TEST(SegmentList, CopiesAreIndependent) {
  SegmentList original(segmentsOf("1111111111"));
  SegmentList copy(original);
  // Changing index 9 of the copy must leave the original all corners.
  copy.set(9, numbered(9, false));
  EXPECT_EQ(original, segmentsOf("1111111111"));
  EXPECT_EQ(copy, segmentsOf("1111111110"));
}

TEST(SegmentList, MovesDoNotThrow) {
  EXPECT_TRUE(std::is_nothrow_move_constructible_v<SegmentList>);
  EXPECT_TRUE(std::is_nothrow_move_assignable_v<SegmentList>);
}

// Equality is that of the segments one by one, as for a vector of them.
struct Comparison {
  const char* name;
  std::vector<Segment> a;
  std::vector<Segment> b;
};

void PrintTo(const Comparison& c, std::ostream* os) {
  *os << c.name;
}

class SegmentListEquality : public ::testing::TestWithParam<Comparison> {};

Segment withX(Segment s, double x) {
  s.p.x = x;
  return s;
}

// Each pair's expected answer comes from vector equality. CornerPastAByte differs only in segment
// 9's flag. SignedZeros is equal because 0.0 == -0.0, and NotANumber is unequal because NaN
// compares unequal to itself, so comparing raw bytes would get both of these wrong.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SegmentListEquality,
    ::testing::Values(
        Comparison{"Same", segmentsOf("0110110110"), segmentsOf("0110110110")},
        Comparison{"CornerPastAByte", segmentsOf("0110110110"), segmentsOf("0110110111")},
        Comparison{"Point", segmentsOf("01"), {numbered(0, false), withX(numbered(1, true), 9)}},
        Comparison{"Longer", segmentsOf("01"), segmentsOf("010")},
        Comparison{"EmptyAndNot", {}, segmentsOf("1")},
        Comparison{
            "SignedZeros", {withX(numbered(0, true), 0.0)}, {withX(numbered(0, true), -0.0)}},
        Comparison{"NotANumber",
                   {withX(numbered(0, true), std::numeric_limits<double>::quiet_NaN())},
                   {withX(numbered(0, true), std::numeric_limits<double>::quiet_NaN())}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(SegmentListEquality, MatchesVectorEquality) {
  const Comparison& c = GetParam();
  const bool same = c.a == c.b;
  const SegmentList a(c.a);
  const SegmentList b(c.b);
  EXPECT_EQ(a == b, same);
  EXPECT_EQ(a != b, !same);
  // Comparison with a plain vector is checked from both sides.
  EXPECT_EQ(a == c.b, same);
  EXPECT_EQ(c.b == a, same);
}

}  // namespace
}  // namespace host
