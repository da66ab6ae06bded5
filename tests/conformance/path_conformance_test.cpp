// The kit tests' fake host must answer the art and path suites as the real host does: the same
// calls on a new path give the same error codes, segments and closedness in both.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_path_suite.h"
#include "fake_host.hpp"
#include "host/app/host.hpp"
#include "host/suites/suites.hpp"
#include "row_name.hpp"

namespace {

// One call of the path suite on the test's path (or on a group, or on no art at all).
struct Call {
  // count doubles as the new length for SetCount and as the flag for SetClosed, and start matters
  // only to Get and Set. With the defaults, {C::Count} is a count on the path.
  enum Kind { Count, SetCount, Get, Set, Closed, SetClosed, Reverse } kind;
  int32_t start = 0;
  int32_t count = 0;
  enum Target { Path, Group, None } target = Path;
};

struct PathCase {
  const char* name;
  std::vector<Call> calls;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

// A segment whose three points all sit at (x, y), with its last field set to 1.
HdiPathSegment at(double x, double y) {
  return {{x, y}, {x, y}, {x, y}, 1};
}

// What each call answered and what the path was after it, as text.
std::string play(const HdiBasicSuite& basic, const PathCase& c) {
  const void* table = nullptr;
  EXPECT_EQ(basic.acquireSuite(HDI_ART_SUITE, HDI_ART_SUITE_VERSION, &table), HDI_ERR_NONE);
  const auto& art = *static_cast<const HdiArtSuite*>(table);
  EXPECT_EQ(basic.acquireSuite(HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION, &table), HDI_ERR_NONE);
  const auto& path = *static_cast<const HdiPathSuite*>(table);

  HdiArtHandle shape = nullptr;
  HdiArtHandle group = nullptr;
  // Creating art needs a document, so onTheRealHost gives the real host one before play.
  EXPECT_EQ(art.newArt(HDI_ART_PATH, HDI_PLACE_INSIDE_ON_TOP, nullptr, &shape), HDI_ERR_NONE);
  EXPECT_EQ(art.newArt(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_TOP, nullptr, &group), HDI_ERR_NONE);
  // Set reads call.count segments from the start of this vector, so a row's Set count must be 4 or
  // less.
  const std::vector<HdiPathSegment> source = {at(1, 2), at(3, 4), at(5, 6), at(7, 8)};

  std::ostringstream out;
  for (const Call& call : c.calls) {
    const HdiArtHandle target = call.target == Call::Path    ? shape
                                : call.target == Call::Group ? group
                                                             : nullptr;
    int32_t count = -1;
    // These start at -1 and 2, so a call that answers none without writing anything prints values
    // neither host would give.
    HdiBool closed = 2;
    // A negative count gives an empty buffer, so Get then receives data() of an empty vector.
    std::vector<HdiPathSegment> got(static_cast<std::size_t>(call.count > 0 ? call.count : 0));
    HdiErr err = HDI_ERR_NONE;
    switch (call.kind) {
      case Call::Count:
        err = path.getPathSegmentCount(target, &count);
        break;
      case Call::SetCount:
        err = path.setPathSegmentCount(target, call.count);
        break;
      case Call::Get:
        err = path.getPathSegments(target, call.start, call.count, got.data());
        break;
      case Call::Set:
        err = path.setPathSegments(target, call.start, call.count, source.data());
        break;
      case Call::Closed:
        err = path.getPathClosed(target, &closed);
        break;
      case Call::SetClosed:
        err = path.setPathClosed(target, static_cast<HdiBool>(call.count));
        break;
      case Call::Reverse:
        err = path.reversePathSegments(target);
        break;
    }
    // The answer is printed as its number.
    out << "answer " << err << ";";
    if (call.kind == Call::Count && err == HDI_ERR_NONE) out << " count " << count << ";";
    if (call.kind == Call::Closed && err == HDI_ERR_NONE) out << " closed " << int(closed) << ";";
    int32_t now = 0;
    // After every call the whole path is read again, whatever the call's target was. A call on the
    // group or on no art therefore still shows the path, for example (1,2) (3,4) (5,6) after a Set
    // of 0, 3.
    path.getPathSegmentCount(shape, &now);
    std::vector<HdiPathSegment> all(static_cast<std::size_t>(now));
    if (now > 0) path.getPathSegments(shape, 0, now, all.data());
    out << " path";
    for (const HdiPathSegment& s : all)
      out << " (" << s.p.x << "," << s.p.y << " in " << s.in.x << "," << s.in.y << " out "
          << s.out.x << "," << s.out.y << (s.corner ? " corner" : "") << ")";
    out << "\n";
  }
  // Releases the two suites acquired at the top.
  basic.releaseSuite(HDI_ART_SUITE, HDI_ART_SUITE_VERSION);
  basic.releaseSuite(HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION);
  return out.str();
}

std::string onTheFake(const PathCase& c) {
  // The fake host is constructed first and lives through play, which reaches it only through the
  // fake's basic suite.
  kit_test::FakeHost host;
  return play(kit_test::FakeHost::basicSuite(), c);
}

std::string onTheRealHost(const PathCase& c) {
  host::Transcript transcript;
  std::ostringstream out;
  std::ostringstream err;
  // The same host::basicSuite() is given to the real host and to play, and the document is opened
  // before any art is made.
  host::Host real(transcript, out, err, host::basicSuite());
  real.documents().replace(std::make_unique<host::Document>());
  return play(host::basicSuite(), c);
}

class PathConformance : public testing::TestWithParam<PathCase> {};

TEST_P(PathConformance, TheFakeHostAnswersAsTheRealOne) {
  EXPECT_EQ(onTheFake(GetParam()), onTheRealHost(GetParam()));
}

using C = Call;

// GetPastTheEnd asks, on two segments, for indexes 1 and 2, then for index -1.
// SetMayNotStartPastTheEnd starts at 2 on a one-segment path, which would leave index 1 empty.
// Shrinking goes to 1 and then asks for -1.
INSTANTIATE_TEST_SUITE_P(
    Table, PathConformance,
    testing::Values(
        PathCase{"NewPathIsEmptyAndOpen", {{C::Count}, {C::Closed}}},
        PathCase{"SetThenGet", {{C::Set, 0, 3}, {C::Get, 0, 3}, {C::Get, 1, 2}}},
        PathCase{"GetPastTheEnd", {{C::Set, 0, 2}, {C::Get, 1, 2}, {C::Get, -1, 1}}},
        PathCase{"SetGrowsThePath", {{C::Set, 0, 2}, {C::Set, 2, 2}, {C::Count}}},
        PathCase{"SetMayNotStartPastTheEnd", {{C::Set, 0, 1}, {C::Set, 2, 1}}},
        PathCase{"GrowingRepeatsTheLastAnchor", {{C::Set, 0, 2}, {C::SetCount, 0, 4}}},
        PathCase{"Shrinking", {{C::Set, 0, 4}, {C::SetCount, 0, 1}, {C::SetCount, 0, -1}}},
        PathCase{"ClosingAndOpening", {{C::SetClosed, 0, 1}, {C::Closed}, {C::SetClosed, 0, 0}}},
        PathCase{"Reversing", {{C::Set, 0, 3}, {C::Reverse}}},
        PathCase{"AGroupIsNoPath", {{C::Count, 0, 0, C::Group}, {C::Set, 0, 1, C::Group}}},
        PathCase{"NoArtAtAll", {{C::Count, 0, 0, C::None}, {C::Reverse, 0, 0, C::None}}}),
    test_common::RowName());

}  // namespace
