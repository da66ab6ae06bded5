/*
 * Tests the document suites a plug-in calls, covering matching art, the art tree, new art, path
 * segments, path style, transforms and document access. Each test starts from the same small
 * drawing, loaded as the current document through the harness's document list. Helpers turn suite
 * handles back into readable names such as "#a", so query results compare as plain string lists.
 * The last tests show that handles from replaced or closed documents, and forged handles, are
 * refused by every art call without changing anything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/svg/svg.hpp"
#include "test_support.hpp"

namespace {

using hosttest::Harness;

// Top level holds path a, group g1 (with path b and nested group g2 holding path c), text t and
// path d, in that order from bottom to top.
const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <path id="a" d="M0 0 L10 0" stroke="black" fill="none"/>
  <g id="g1">
    <path id="b" d="M0 0 L10 10" stroke="black"/>
    <g id="g2"><path id="c" d="M1 1 L2 2"/></g>
  </g>
  <text id="t" x="0" y="0">hi</text>
  <path id="d" d="M5 5 L6 6 Z"/>
</svg>)";

class DocumentSuites : public testing::Test {
 protected:
  // Each test gets a fresh document, replacing whatever the harness had current.
  void SetUp() override {
    h.host.documents().replace(
        std::make_unique<host::Document>(host::readSvgText(kDrawing, "drawing.svg")));
  }

  std::vector<std::string> match(std::vector<HdiMatchingArtSpec> criteria) {
    HdiArtHandle* list = nullptr;
    // count starts at -1 so a call that never set it would show up.
    std::int32_t count = -1;
    EXPECT_EQ(host::matchingArtSuite().getMatchingArt(
                  criteria.data(), static_cast<std::int32_t>(criteria.size()), &list, &count),
              HDI_ERR_NONE);
    std::vector<std::string> ids;
    for (std::int32_t i = 0; i < count; ++i) ids.push_back(name(list[i]));
    // An empty result must come back as a null list, and a non-empty one as a non-null list.
    EXPECT_EQ(list == nullptr, count == 0);
    host::matchingArtSuite().releaseMatchingArt(list);
    return ids;
  }

  // Looks an id up in the current document and returns the handle the document list gives for that
  // art.
  HdiArtHandle byId(const std::string& id) {
    return h.host.documents().handleOf(*h.host.documents().current()->findById(id));
  }
  // Maps a handle back to the host's description of its art, "#" plus the id for art read from the
  // file.
  std::string name(HdiArtHandle art) {
    return h.host.documents().describe(*h.host.documents().artOf(art));
  }

  Harness h;
};

TEST_F(DocumentSuites, MatchingArtComesBottomToTopWithGroupsBeforeTheirContents) {
  EXPECT_EQ(match({{HDI_ART_ANY, 0, 0}}),
            (std::vector<std::string>{"#a", "#g1", "#b", "#g2", "#c", "#t", "#d"}));
  EXPECT_EQ(match({{HDI_ART_GROUP, 0, 0}, {HDI_ART_TEXT, 0, 0}}),
            (std::vector<std::string>{"#g1", "#g2", "#t"}));
  // No criteria match nothing.
  EXPECT_EQ(match({}), std::vector<std::string>{});
}

TEST_F(DocumentSuites, MatchingArtTestsTheAttributeBitsOfTheMask) {
  // The duplicate "#b" counts once, giving 3 objects.
  h.session.select({"#b", "#d", "#t", "#b"});
  EXPECT_NE(h.out.str().find("selected 3 objects"), std::string::npos) << h.out.str();
  // Each spec gives a type, a mask and a value. Art matches when its type fits and its attribute
  // bits under the mask equal the value.
  const HdiMatchingArtSpec selectedPaths{HDI_ART_PATH, HDI_ART_SELECTED, HDI_ART_SELECTED};
  EXPECT_EQ(match({selectedPaths}), (std::vector<std::string>{"#b", "#d"}));
  // Same mask but value 0 means "not selected".
  const HdiMatchingArtSpec unselectedPaths{HDI_ART_PATH, HDI_ART_SELECTED, 0};
  EXPECT_EQ(match({unselectedPaths}), (std::vector<std::string>{"#a", "#c"}));
  // A group's id selects what it holds, not the group.
  h.session.select({"#g1"});
  // Selecting g1's contents marks b and c, including c inside the nested group, as selected and
  // fully selected. The groups themselves do not match.
  EXPECT_EQ(match({{HDI_ART_ANY, HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED,
                    HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED}}),
            (std::vector<std::string>{"#b", "#c"}));
  h.session.select({"all"});
  // Specs are alternatives: art matching either one is returned. The groups are left out only
  // because neither spec asks for groups.
  EXPECT_EQ(match({selectedPaths, {HDI_ART_TEXT, HDI_ART_SELECTED, HDI_ART_SELECTED}}),
            (std::vector<std::string>{"#a", "#b", "#c", "#t", "#d"}));
}

TEST_F(DocumentSuites, TheTreeWalkAgreesWithTheQuery) {
  std::vector<std::string> walked;
  std::function<void(HdiArtHandle)> walk = [&](HdiArtHandle art) {
    // Visits siblings in order until getArtSibling yields null, recursing into each child list
    // first.
    for (; art; host::artSuite().getArtSibling(art, &art)) {
      std::int32_t type = 0;
      host::artSuite().getArtType(art, &type);
      // Layers are left out because the query does not return them.
      if (type != HDI_ART_LAYER) walked.push_back(name(art));
      HdiArtHandle child = nullptr;
      host::artSuite().getArtFirstChild(art, &child);
      walk(child);
    }
  };
  // Starts at the first layer, so the walk covers the same tree the query does.
  walk(h.host.documents().handleOf(*h.host.documents().current()->layers.front()));
  EXPECT_EQ(walked, match({{HDI_ART_ANY, 0, 0}}));
}

TEST_F(DocumentSuites, NewArtLandsWhereItWasAskedFor) {
  const auto& art = host::artSuite();
  HdiArtHandle above = nullptr, below = nullptr, inside = nullptr, top = nullptr;
  // New art is named "new N" in creation order. Below a lands before a, above b lands after b, at
  // the bottom inside g2 lands before c, and inside-on-top with no prep lands after d.
  ASSERT_EQ(art.newArt(HDI_ART_PATH, HDI_PLACE_ABOVE, byId("b"), &above), HDI_ERR_NONE);
  ASSERT_EQ(art.newArt(HDI_ART_PATH, HDI_PLACE_BELOW, byId("a"), &below), HDI_ERR_NONE);
  ASSERT_EQ(art.newArt(HDI_ART_GROUP, HDI_PLACE_INSIDE_ON_BOTTOM, byId("g2"), &inside),
            HDI_ERR_NONE);
  ASSERT_EQ(art.newArt(HDI_ART_PATH, HDI_PLACE_INSIDE_ON_TOP, nullptr, &top), HDI_ERR_NONE);
  EXPECT_EQ(match({{HDI_ART_ANY, 0, 0}}),
            (std::vector<std::string>{"new 2", "#a", "#g1", "#b", "new 1", "#g2", "new 3", "#c",
                                      "#t", "#d", "new 4"}));
  const auto created = h.events("art created");
  ASSERT_EQ(created.size(), 4u);
  EXPECT_EQ(created[0].text("type"), "path");
  EXPECT_EQ(created[0].integer("handle"), 1);
  EXPECT_EQ(created[0].text("placement"), "above");
  EXPECT_EQ(created[0].text("prep"), "#b");
  EXPECT_EQ(created[2].text("type"), "group");
  EXPECT_EQ(h.host.documents().createdCount(), 4);

  HdiArtHandle refused = nullptr;
  // Placing inside a path is refused as wrong art, creating text is refused as a bad parameter,
  // and refused calls leave the output null.
  EXPECT_EQ(art.newArt(HDI_ART_PATH, HDI_PLACE_INSIDE_ON_TOP, byId("a"), &refused),
            HDI_ERR_WRONG_ART);
  EXPECT_EQ(art.newArt(HDI_ART_TEXT, HDI_PLACE_ABOVE, byId("a"), &refused), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(refused, nullptr);
}

TEST_F(DocumentSuites, PathSegmentsStyleAndTransform) {
  const auto& path = host::pathSuite();
  HdiArtHandle a = byId("a");
  std::int32_t count = 0;
  ASSERT_EQ(path.getPathSegmentCount(a, &count), HDI_ERR_NONE);
  ASSERT_EQ(count, 2);
  HdiPathSegment segments[2];
  ASSERT_EQ(path.getPathSegments(a, 0, 2, segments), HDI_ERR_NONE);
  // The file's y grows downward, the document's upward.
  EXPECT_EQ(segments[1].p.x, 10);
  EXPECT_EQ(segments[1].p.y, 0);
  // Starting at segment 1 and asking for 2 would run past the path's two segments.
  EXPECT_EQ(path.getPathSegments(a, 1, 2, segments), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(path.reversePathSegments(a), HDI_ERR_NONE);
  // After reversing, the first segment is the old end point at x = 10.
  ASSERT_EQ(path.getPathSegments(a, 0, 1, segments), HDI_ERR_NONE);
  EXPECT_EQ(segments[0].p.x, 10);
  // Segment calls refuse a group as wrong art.
  EXPECT_EQ(path.getPathSegmentCount(byId("g1"), &count), HDI_ERR_WRONG_ART);

  HdiPathStyle style{};
  ASSERT_EQ(host::pathStyleSuite().getPathStyle(a, &style), HDI_ERR_NONE);
  // stroke="black" gives a stroke paint and fill="none" gives no fill paint.
  EXPECT_EQ(style.strokePaint, 1);
  EXPECT_EQ(style.fillPaint, 0);
  // A cap value outside the known caps makes the whole set call fail.
  style.stroke.cap = 7;
  EXPECT_EQ(host::pathStyleSuite().setPathStyle(a, &style), HDI_ERR_BAD_PARAMETER);
  style.stroke.cap = HDI_CAP_ROUND;
  style.fillPaint = 1;
  style.fill.color = {HDI_COLOR_GRAY, 1.0, 0, 0, 0};
  ASSERT_EQ(host::pathStyleSuite().setPathStyle(a, &style), HDI_ERR_NONE);
  const host::Art& art = *h.host.documents().artOf(a);
  EXPECT_EQ(art.style->cap, 1);
  EXPECT_TRUE(art.style->fillPaint);
  EXPECT_EQ(art.style->fillColor.kind, host::Color::Kind::Gray);

  // Translates by (5, -5), so the first point, (10, 0) after the reversal, moves to (15, -5).
  const HdiMatrix move{1, 0, 0, 1, 5, -5};
  ASSERT_EQ(host::transformArtSuite().transformArt(a, &move, 1.0, HDI_TRANSFORM_OBJECTS),
            HDI_ERR_NONE);
  EXPECT_EQ(art.segments[0].p.x, 15);
  EXPECT_EQ(art.segments[0].p.y, -5);
}

TEST_F(DocumentSuites, HandlesFromAnotherDocumentAreRefused) {
  // The handle is taken from the first document, and getArtType must refuse it once that document
  // is replaced.
  HdiArtHandle old = byId("a");
  h.host.documents().replace(
      std::make_unique<host::Document>(host::readSvgText(kDrawing, "again.svg")));
  std::int32_t type = 0;
  EXPECT_EQ(host::artSuite().getArtType(old, &type), HDI_ERR_BAD_PARAMETER);
  h.host.documents().replace(nullptr);
  // Starts non-null so the check below shows the failing call cleared it.
  HdiDocumentHandle document = reinterpret_cast<HdiDocumentHandle>(&type);
  EXPECT_EQ(host::documentSuite().getCurrentDocument(&document), HDI_ERR_NO_DOCUMENT);
  EXPECT_EQ(document, nullptr);
  HdiArtHandle* list = nullptr;
  std::int32_t count = 0;
  const HdiMatchingArtSpec any{HDI_ART_ANY, 0, 0};
  EXPECT_EQ(host::matchingArtSuite().getMatchingArt(&any, 1, &list, &count), HDI_ERR_NO_DOCUMENT);
}

// Every art call a plug-in can make with a handle, answering the error it got.
std::vector<HdiErr> callsWith(HdiArtHandle art) {
  // Every output argument points at a local, so only the handle can make a call fail.
  std::int32_t value = 0;
  HdiArtHandle other = nullptr;
  HdiPathSegment segment{};
  HdiPathStyle style{};
  const HdiMatrix move{1, 0, 0, 1, 5, 5};
  return {host::artSuite().getArtType(art, &value),
          host::artSuite().getArtUserAttr(art, HDI_ART_SELECTED, &value),
          host::artSuite().setArtUserAttr(art, HDI_ART_SELECTED, 0),
          host::artSuite().getArtFirstChild(art, &other),
          host::artSuite().getArtSibling(art, &other),
          host::artSuite().newArt(HDI_ART_PATH, HDI_PLACE_ABOVE, art, &other),
          host::pathSuite().getPathSegmentCount(art, &value),
          host::pathSuite().getPathSegments(art, 0, 1, &segment),
          host::pathSuite().reversePathSegments(art),
          host::pathStyleSuite().getPathStyle(art, &style),
          host::transformArtSuite().transformArt(art, &move, 1.0, HDI_TRANSFORM_OBJECTS)};
}

TEST_F(DocumentSuites, StaleAndForeignHandlesAreRefusedAlike) {
  // nullptr is refused as a bad parameter by every call, and that is the expected answer for every
  // bad handle below.
  const std::vector<HdiErr> refused(callsWith(nullptr).size(), HDI_ERR_BAD_PARAMETER);
  const std::string before = hosttest::readFile(h.transcriptPath);

  // replaced comes from the first document and closed from the second. A third document is current
  // by the time the handles are used.
  const HdiArtHandle replaced = byId("a");
  h.host.documents().replace(
      std::make_unique<host::Document>(host::readSvgText(kDrawing, "again.svg")));
  const HdiArtHandle closed = byId("a");
  h.host.documents().replace(nullptr);
  h.host.documents().replace(
      std::make_unique<host::Document>(host::readSvgText(kDrawing, "third.svg")));
  int local = 0;
  const struct {
    const char* what;
    HdiArtHandle handle;
  } cases[] = {
      {"art of a replaced document", replaced},
      {"art of a closed document", closed},
      {"the address of art never handed out",
       reinterpret_cast<HdiArtHandle>(h.host.documents().current()->findById("a"))},
      {"the address of something else", reinterpret_cast<HdiArtHandle>(&local)},
      {"a handle with its slot past the table",
       reinterpret_cast<HdiArtHandle>(reinterpret_cast<std::uintptr_t>(byId("b")) + 1000)},
  };
  for (const auto& c : cases) EXPECT_EQ(callsWith(c.handle), refused) << c.what;
  // The list includes setUserAttr and newArt, so refusal must leave no created art and no new
  // transcript lines.
  EXPECT_EQ(h.host.documents().createdCount(), 0);
  EXPECT_EQ(hosttest::readFile(h.transcriptPath), before);

  // The current document's art still answers, with the same handle each time.
  EXPECT_EQ(byId("a"), byId("a"));
  // The new document's art gets a different handle than the replaced document's art with the same
  // id.
  EXPECT_NE(byId("a"), replaced);
  std::int32_t type = 0;
  EXPECT_EQ(host::artSuite().getArtType(byId("a"), &type), HDI_ERR_NONE);
  EXPECT_EQ(type, HDI_ART_PATH);
}

}  // namespace
