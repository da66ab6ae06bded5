// The fake host's document, art, matching-art, path-style and transform suites against the real
// host's: art made where it was asked for, found by type and attributes, restyled and moved,
// and the answers to a missing document, stale handles and bad arguments. Left out: the fake's
// refused new art and failing matches (faults it injects), and the order of art at the top
// level: the fake has no layers, so its top-level art has no siblings.
#include <sstream>
#include <string>
#include <vector>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_document_suite.h"
#include "abi/hdi_matching_art_suite.h"
#include "abi/hdi_path_style_suite.h"
#include "abi/hdi_path_suite.h"
#include "abi/hdi_transform_suite.h"
#include "hosts.hpp"
#include "row_name.hpp"

namespace conformance {
namespace {

// The art suites of one host, and what the calls answered.
struct Art {
  // Fetches each suite from the host by name and version. The suites are held by reference, so an
  // Art is used only while its host is alive, as in the play lambda below.
  explicit Art(Host& h)
      : host(h),
        art(h.suite<HdiArtSuite>(HDI_ART_SUITE, HDI_ART_SUITE_VERSION)),
        path(h.suite<HdiPathSuite>(HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION)),
        style(h.suite<HdiPathStyleSuite>(HDI_PATH_STYLE_SUITE, HDI_PATH_STYLE_SUITE_VERSION)),
        matching(
            h.suite<HdiMatchingArtSuite>(HDI_MATCHING_ART_SUITE, HDI_MATCHING_ART_SUITE_VERSION)),
        transform(h.suite<HdiTransformArtSuite>(HDI_TRANSFORM_ART_SUITE,
                                                HDI_TRANSFORM_ART_SUITE_VERSION)),
        document(h.suite<HdiDocumentSuite>(HDI_DOCUMENT_SUITE, HDI_DOCUMENT_SUITE_VERSION)) {}

  // Logs said()'s text for the call's status, plus ", none" when no handle came back, then returns
  // the handle even if it is null. Later steps pass it on unchanged, so a refused creation also
  // shows up in their answers.
  HdiArtHandle make(std::int32_t type, std::int32_t place, HdiArtHandle prep, const char* what) {
    HdiArtHandle made = nullptr;
    log << "new " << what << ": " << said(art.newArt(type, place, prep, &made))
        << (made != nullptr ? "" : ", none") << "\n";
    return made;
  }
  // A path that tells itself apart by its number of anchors.
  HdiArtHandle pathWith(int anchors, std::int32_t place, HdiArtHandle prep) {
    // Anchor i sits at (i, anchors) with both handles on it and corner 1, so pathWith(3, ...)
    // gives (0,3), (1,3) and (2,3), and name() later reports "path 3".
    const HdiArtHandle made = make(HDI_ART_PATH, place, prep, "path");
    std::vector<HdiPathSegment> segments;
    for (int i = 0; i < anchors; ++i) {
      const HdiPoint p{double(i), double(anchors)};
      segments.push_back({p, p, p, 1});
    }
    path.setPathSegments(made, 0, anchors, segments.data());
    return made;
  }
  // "path 3" for a path of three anchors, "group" for a group.
  std::string name(HdiArtHandle handle) {
    // type and count start at -1, so a call that leaves them unset can be seen; a failed type
    // query names the handle "(no art)".
    std::int32_t type = -1;
    if (art.getArtType(handle, &type) != HDI_ERR_NONE) return "(no art)";
    if (type != HDI_ART_PATH) return type == HDI_ART_GROUP ? "group" : "art";
    std::int32_t count = -1;
    path.getPathSegmentCount(handle, &count);
    return "path " + std::to_string(count);
  }
  // Walks from the first child through its siblings and stops at a null handle or at the first
  // failing sibling call; a failed first-child call still logs its status.
  void children(HdiArtHandle group) {
    HdiArtHandle child = nullptr;
    log << "children of " << name(group) << ": " << said(art.getArtFirstChild(group, &child));
    while (child != nullptr) {
      log << " " << name(child);
      if (art.getArtSibling(child, &child) != HDI_ERR_NONE) break;
    }
    log << "\n";
  }
  // count starts at -1, so a failed call logs -1 and lists nothing. The found list is released
  // whatever the call answered, and that answer is logged too.
  void match(std::vector<HdiMatchingArtSpec> specs) {
    HdiArtHandle* found = nullptr;
    std::int32_t count = -1;
    log << "match: "
        << said(matching.getMatchingArt(specs.data(), static_cast<std::int32_t>(specs.size()),
                                        &found, &count))
        << " " << count << ":";
    for (std::int32_t i = 0; i < count; ++i) log << " " << name(found[i]);
    log << ", release " << said(matching.releaseMatchingArt(found)) << "\n";
  }
  // If the count query fails, count stays at 0, so nothing is fetched and the line lists no
  // anchors.
  void anchors(HdiArtHandle handle) {
    std::int32_t count = 0;
    path.getPathSegmentCount(handle, &count);
    std::vector<HdiPathSegment> all(static_cast<std::size_t>(count));
    if (count > 0) path.getPathSegments(handle, 0, count, all.data());
    log << name(handle) << " at";
    for (const HdiPathSegment& s : all) log << " " << s.p.x << "," << s.p.y;
    log << "\n";
  }

  Host& host;
  const HdiArtSuite& art;
  const HdiPathSuite& path;
  const HdiPathStyleSuite& style;
  const HdiMatchingArtSuite& matching;
  const HdiTransformArtSuite& transform;
  const HdiDocumentSuite& document;
  // The whole exchange as text; the test's only check compares the logs of the two hosts.
  std::ostringstream log;
};

// One table row: its name field feeds RowName and PrintTo, and play runs the scenario on an Art.
struct ArtCase {
  const char* name;
  void (*play)(Art&);
};

void PrintTo(const ArtCase& c, std::ostream* os) {
  *os << c.name;
}

class ArtConformance : public testing::TestWithParam<ArtCase> {};

// Each host gets a fresh Art and the same scenario, and a single comparison of the logs shows
// every call where the fake answers differently.
TEST_P(ArtConformance, TheFakeHostAnswersAsTheRealOne) {
  const auto play = [](std::unique_ptr<Host> host) {
    Art art(*host);
    GetParam().play(art);
    return art.log.str();
  };
  EXPECT_EQ(play(makeFakeHost()), play(makeRealHost()));
}

// none is preset to the address of the Art, which is no document, so the log shows whether the
// call writes null into it once the document is closed. Creating and matching art then follow with
// no document open.
void noDocument(Art& a) {
  HdiDocumentHandle open = nullptr;
  a.log << "open: " << said(a.document.getCurrentDocument(&open)) << " "
        << (open != nullptr ? "a document" : "none") << "\n";
  a.host.closeDocument();
  auto none = reinterpret_cast<HdiDocumentHandle>(&a);
  a.log << "closed: " << said(a.document.getCurrentDocument(&none)) << " "
        << (none != nullptr ? "a document" : "none") << "\n";
  a.make(HDI_ART_PATH, HDI_PLACE_INSIDE_ON_TOP, nullptr, "path");
  const HdiMatchingArtSpec paths{HDI_ART_PATH, 0, 0};
  a.match({paths});
}

// Five paths are placed around and inside one group and then listed, and children(two) asks a path
// for its children. The later calls try the unknown place value 9, a text type, placing relative
// to nothing or to a pointer that is no art, and a null result pointer.
void placement(Art& a) {
  const HdiArtHandle group = a.make(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_TOP, nullptr, "group");
  const HdiArtHandle two = a.pathWith(2, HDI_PLACE_INSIDE_ON_TOP, group);
  a.pathWith(3, HDI_PLACE_INSIDE_ON_TOP, group);
  a.pathWith(1, HDI_PLACE_INSIDE_ON_BOTTOM, group);
  a.pathWith(4, HDI_PLACE_ABOVE, two);
  a.pathWith(5, HDI_PLACE_BELOW, two);
  a.children(group);
  a.children(two);
  a.make(HDI_ART_PATH, HDI_PLACE_INSIDE_ON_TOP, two, "path inside a path");
  a.make(HDI_ART_PATH, HDI_PLACE_ABOVE, nullptr, "path above nothing");
  a.make(HDI_ART_PATH, HDI_PLACE_BELOW, nullptr, "path below nothing");
  a.make(HDI_ART_PATH, 9, group, "path placed oddly");
  a.make(HDI_ART_TEXT, HDI_PLACE_INSIDE_ON_TOP, nullptr, "text");
  a.make(HDI_ART_PATH, HDI_PLACE_ABOVE, reinterpret_cast<HdiArtHandle>(&a), "path above no art");
  a.log << "nowhere to put it: "
        << said(a.art.newArt(HDI_ART_PATH, HDI_PLACE_INSIDE_ON_TOP, nullptr, nullptr)) << "\n";
}

// Each pair is (mask, value), and reading with mask -1 reports every bit. The second pair's value
// has HDI_ART_FULLY_SELECTED outside its mask, and the third clears HDI_ART_SELECTED, so the reads
// show which bits each host keeps.
void attributes(Art& a) {
  const HdiArtHandle made = a.pathWith(1, HDI_PLACE_INSIDE_ON_TOP, nullptr);
  std::int32_t got = -1;
  for (const auto& [mask, value] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {HDI_ART_SELECTED, HDI_ART_SELECTED},
           {HDI_ART_LOCKED | HDI_ART_HIDDEN, HDI_ART_HIDDEN | HDI_ART_FULLY_SELECTED},
           {HDI_ART_SELECTED, 0}}) {
    a.log << "set " << said(a.art.setArtUserAttr(made, mask, value)) << ", read "
          << said(a.art.getArtUserAttr(made, -1, &got)) << " " << got << "\n";
  }
  a.log << "masked " << said(a.art.getArtUserAttr(made, HDI_ART_LOCKED, &got)) << " " << got
        << "\n";
  std::int32_t type = -1;
  HdiArtHandle other = nullptr;
  // A null handle goes to every call, then a null output pointer to each getter.
  a.log << "no art: " << said(a.art.setArtUserAttr(nullptr, 1, 1)) << " "
        << said(a.art.getArtUserAttr(nullptr, 1, &got)) << " "
        << said(a.art.getArtType(nullptr, &type)) << " "
        << said(a.art.getArtFirstChild(nullptr, &other)) << " "
        << said(a.art.getArtSibling(nullptr, &other)) << "\n";
  a.log << "nowhere to put it: " << said(a.art.getArtUserAttr(made, 1, nullptr)) << " "
        << said(a.art.getArtType(made, nullptr)) << " "
        << said(a.art.getArtFirstChild(made, nullptr)) << " "
        << said(a.art.getArtSibling(made, nullptr)) << "\n";
}

// Path one is selected, path three is selected and locked, and the group is selected; path two is
// neither. The specs then ask for selected paths, selected but unlocked paths, a two-spec list of
// unselected paths and selected groups, all paths, and an empty list.
void matching(Art& a) {
  const HdiArtHandle group = a.make(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_TOP, nullptr, "group");
  const HdiArtHandle one = a.pathWith(1, HDI_PLACE_INSIDE_ON_TOP, group);
  const HdiArtHandle two = a.pathWith(2, HDI_PLACE_INSIDE_ON_TOP, group);
  const HdiArtHandle three = a.pathWith(3, HDI_PLACE_ABOVE, two);
  a.art.setArtUserAttr(one, HDI_ART_SELECTED, HDI_ART_SELECTED);
  a.art.setArtUserAttr(three, HDI_ART_SELECTED | HDI_ART_LOCKED, HDI_ART_SELECTED | HDI_ART_LOCKED);
  a.art.setArtUserAttr(group, HDI_ART_SELECTED, HDI_ART_SELECTED);
  a.match({{HDI_ART_PATH, HDI_ART_SELECTED, HDI_ART_SELECTED}});
  a.match({{HDI_ART_PATH, HDI_ART_SELECTED | HDI_ART_LOCKED, HDI_ART_SELECTED}});
  a.match(
      {{HDI_ART_PATH, HDI_ART_SELECTED, 0}, {HDI_ART_GROUP, HDI_ART_SELECTED, HDI_ART_SELECTED}});
  a.match({{HDI_ART_PATH, 0, 0}});
  a.match({});
  HdiArtHandle* found = nullptr;
  std::int32_t count = 0;
  const HdiMatchingArtSpec spec{HDI_ART_PATH, 0, 0};
  // One bad argument at a time: no spec array, a negative count, no result array, no count; then
  // releasing nothing.
  a.log << "bad arguments: " << said(a.matching.getMatchingArt(nullptr, 1, &found, &count)) << " "
        << said(a.matching.getMatchingArt(&spec, -1, &found, &count)) << " "
        << said(a.matching.getMatchingArt(&spec, 1, nullptr, &count)) << " "
        << said(a.matching.getMatchingArt(&spec, 1, &found, nullptr)) << ", release nothing "
        << said(a.matching.releaseMatchingArt(nullptr)) << "\n";
}

// Every written field is set away from zero, so a field that a host drops shows up in writeStyle's
// text.
HdiPathStyle styled() {
  HdiPathStyle s{};
  s.fillPaint = 1;
  s.fill.color = {HDI_COLOR_RGB, 0, 0.25, 0.5, 0.75};
  s.strokePaint = 1;
  s.stroke.color = {HDI_COLOR_GRAY, 1, 0, 0, 0};
  s.stroke.width = 2;
  s.stroke.dash.length = 2;
  s.stroke.dash.offset = 1;
  s.stroke.dash.values[0] = 3;
  s.stroke.dash.values[1] = 4;
  s.stroke.cap = HDI_CAP_ROUND;
  s.stroke.join = HDI_JOIN_BEVEL;
  s.stroke.miterLimit = 4;
  s.evenOdd = 1;
  s.resolution = 800;
  return s;
}

// Colour components are written only for their own kind and dash values only up to length, so
// unused slots do not affect the comparison.
void writeStyle(std::ostream& out, const HdiPathStyle& s) {
  const auto color = [&](const HdiColor& c) {
    out << "kind " << c.kind;
    if (c.kind == HDI_COLOR_GRAY) out << " gray " << c.gray;
    if (c.kind == HDI_COLOR_RGB) out << " rgb " << c.red << " " << c.green << " " << c.blue;
  };
  out << "fill " << int(s.fillPaint) << " ";
  color(s.fill.color);
  out << ", stroke " << int(s.strokePaint) << " ";
  color(s.stroke.color);
  out << " width " << s.stroke.width << " cap " << s.stroke.cap << " join " << s.stroke.join
      << " miter " << s.stroke.miterLimit << " dash";
  for (std::int32_t i = 0; i < s.stroke.dash.length; ++i) out << " " << s.stroke.dash.values[i];
  out << " offset " << s.stroke.dash.offset << ", even-odd " << int(s.evenOdd) << "\n";
}

// Each refused change starts from styled() and alters one field. The "still" line reads the path
// again afterwards, so a host that kept part of a refused style differs there.
void styles(Art& a) {
  const HdiArtHandle made = a.pathWith(2, HDI_PLACE_INSIDE_ON_TOP, nullptr);
  const HdiArtHandle group = a.make(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_TOP, nullptr, "group");
  const HdiPathStyle wanted = styled();
  HdiPathStyle got{};
  a.log << "set " << said(a.style.setPathStyle(made, &wanted)) << ", get "
        << said(a.style.getPathStyle(made, &got)) << ": ";
  writeStyle(a.log, got);
  const auto refused = [&](const char* what, auto change) {
    HdiPathStyle bad = styled();
    change(bad);
    a.log << what << " " << said(a.style.setPathStyle(made, &bad)) << "; ";
  };
  refused("cap 3", [](HdiPathStyle& s) { s.stroke.cap = 3; });
  refused("join -1", [](HdiPathStyle& s) { s.stroke.join = -1; });
  refused("width -1", [](HdiPathStyle& s) { s.stroke.width = -1; });
  refused("dash 7", [](HdiPathStyle& s) { s.stroke.dash.length = 7; });
  refused("dash -1", [](HdiPathStyle& s) { s.stroke.dash.length = -1; });
  refused("fill kind 5", [](HdiPathStyle& s) { s.fill.color.kind = 5; });
  refused("stroke kind 5", [](HdiPathStyle& s) { s.stroke.color.kind = 5; });
  a.log << "\nstill ";
  a.style.getPathStyle(made, &got);
  writeStyle(a.log, got);
  // A group, a null handle and null style pointers, for both get and set.
  a.log << "group " << said(a.style.getPathStyle(group, &got)) << " "
        << said(a.style.setPathStyle(group, &wanted)) << ", no art "
        << said(a.style.getPathStyle(nullptr, &got)) << " "
        << said(a.style.setPathStyle(nullptr, &wanted)) << ", nowhere "
        << said(a.style.getPathStyle(made, nullptr)) << " "
        << said(a.style.setPathStyle(made, nullptr)) << "\n";
}

// Path two sits two groups deep, so moving the outer group shows whether nested art moves with it.
// shift has an identity a–d with tx 10 and ty -5; turn swaps the axes with a sign change.
void moves(Art& a) {
  const HdiArtHandle group = a.make(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_TOP, nullptr, "group");
  const HdiArtHandle inner = a.make(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_TOP, group, "group");
  const HdiArtHandle one = a.pathWith(1, HDI_PLACE_INSIDE_ON_TOP, group);
  const HdiArtHandle two = a.pathWith(2, HDI_PLACE_INSIDE_ON_TOP, inner);
  const HdiMatrix shift{1, 0, 0, 1, 10, -5};
  const HdiMatrix turn{0, 1, -1, 0, 0, 0};
  a.log << "move the group " << said(a.transform.transformArt(group, &shift, 1, 1)) << "\n";
  a.anchors(one);
  a.anchors(two);
  a.log << "turn a path " << said(a.transform.transformArt(two, &turn, 1, 1)) << "\n";
  a.anchors(two);
  const HdiPathStyle wanted = styled();
  a.style.setPathStyle(one, &wanted);
  // The same call with 2 in place of 1, followed by reading the style back, so any change it makes
  // to the style appears in the log.
  a.log << "scale the lines " << said(a.transform.transformArt(one, &shift, 2, 1)) << ", ";
  HdiPathStyle got{};
  a.style.getPathStyle(one, &got);
  writeStyle(a.log, got);
  a.log << "no art " << said(a.transform.transformArt(nullptr, &shift, 1, 1)) << ", no matrix "
        << said(a.transform.transformArt(one, nullptr, 1, 1)) << "\n";
}

// RowName names each instance after its ArtCase, e.g.
// Table/ArtConformance.TheFakeHostAnswersAsTheRealOne/Placement.
INSTANTIATE_TEST_SUITE_P(Table, ArtConformance,
                         testing::Values(ArtCase{"NoDocument", noDocument},
                                         ArtCase{"Placement", placement},
                                         ArtCase{"Attributes", attributes},
                                         ArtCase{"Matching", matching}, ArtCase{"Styles", styles},
                                         ArtCase{"Moves", moves}),
                         test_common::RowName());

}  // namespace
}  // namespace conformance
