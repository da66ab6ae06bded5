/*
 * Exercises ActiveDocument::matchingArt and Art::deselect against the fake host of StartedKitTest,
 * which records every match query and attribute write. The kit's match specs are checked as the
 * host criteria they become, the art that comes back is checked for the host's order and content,
 * and failing or empty requests are checked to return nothing without leaking a host match list.
 * Deselecting is checked as mask writes that clear only the two selection bits, on a lone path and
 * through every level of a group or compound path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "abi/hdi_art_suite.h"
#include "hdi/core/active_document.hpp"
#include "hdi/core/host_app.hpp"
#include "kit_fixture.hpp"
#include "row_name.hpp"

namespace {

using hdi::core::ActiveDocument;
using hdi::core::Art;
using hdi::core::HostApp;
using hdi::core::MatchArtSpec;
using kit_test::segment;
using kit_test::StartedKitTest;
using testing::ElementsAre;
using testing::IsEmpty;

using Triple = std::array<int32_t, 3>;

// Flattens each host criterion into (type, whichAttr, attr) so that a whole recorded query can be
// compared with one CriteriaCase row in a single EXPECT_EQ.
std::vector<Triple> triples(const std::vector<HdiMatchingArtSpec>& specs) {
  std::vector<Triple> out;
  for (const HdiMatchingArtSpec& spec : specs) {
    out.push_back({spec.type, spec.whichAttr, spec.attr});
  }
  return out;
}

// Throws instead of returning null, so a test that finds no open document fails at once rather
// than dereferencing null.
ActiveDocument& document() {
  ActiveDocument* current = HostApp::instance()->currentDocument();
  if (current == nullptr) {
    throw std::logic_error("no document");
  }
  return *current;
}

// The x of each art's first anchor, which the tests use as its name.
std::vector<double> firstAnchorXs(const std::vector<std::unique_ptr<Art>>& art) {
  std::vector<double> xs;
  for (const auto& handle : art) {
    // at(0) throws if a path has no anchors; every path these tests pass in is made with two
    // segments.
    xs.push_back(handle->path()->segPoints().at(0).p.x);
  }
  return xs;
}

// The answer follows host.documentOpen at each call, so flipping it back to true makes the
// document reachable again.
TEST_F(StartedKitTest, CurrentDocumentIsNullWhenNoDocumentIsOpen) {
  host.documentOpen = false;
  EXPECT_EQ(HostApp::instance()->currentDocument(), nullptr);
  host.documentOpen = true;
  EXPECT_NE(HostApp::instance()->currentDocument(), nullptr);
}

// label names the row, specs is what the kit is asked, and host is the list of triples the single
// host query must carry, in order.
struct CriteriaCase {
  const char* label;
  std::vector<MatchArtSpec> specs;
  std::vector<Triple> host;
};

class MatchCriteria : public StartedKitTest, public testing::WithParamInterface<CriteriaCase> {};

// Each type bit of each spec becomes its own triple. For example, Group|Text with Locked|Hidden in
// clear mode gives two triples, GROUP and TEXT, each with whichAttr LOCKED|HIDDEN and attr 0.
TEST_P(MatchCriteria, EachTypeBitBecomesOneHostCriterion) {
  document().matchingArt(GetParam().specs);
  ASSERT_EQ(host.matchQueries.size(), 1u);
  EXPECT_EQ(triples(host.matchQueries[0]), GetParam().host);
}

// In every row the attr column equals whichAttr for MatchModeAttrSet and is 0 for
// MatchModeAttrClear.
INSTANTIATE_TEST_SUITE_P(
    Mapping, MatchCriteria,
    testing::Values(
        CriteriaCase{"SelectedPaths",
                     {MatchArtSpec(hdi::core::MatchArtTypePath, hdi::core::MatchAttrSelected,
                                   hdi::core::MatchModeAttrSet)},
                     {{HDI_ART_PATH, HDI_ART_SELECTED, HDI_ART_SELECTED}}},
        CriteriaCase{"UnlockedVisibleGroupsAndText",
                     {MatchArtSpec(hdi::core::MatchArtTypeGroup | hdi::core::MatchArtTypeText,
                                   hdi::core::MatchAttrLocked | hdi::core::MatchAttrHidden,
                                   hdi::core::MatchModeAttrClear)},
                     {{HDI_ART_GROUP, HDI_ART_LOCKED | HDI_ART_HIDDEN, 0},
                      {HDI_ART_TEXT, HDI_ART_LOCKED | HDI_ART_HIDDEN, 0}}},
        CriteriaCase{
            "FullySelectedCompoundsAndPlaced",
            {MatchArtSpec(hdi::core::MatchArtTypeCompoundPath | hdi::core::MatchArtTypePlaced,
                          hdi::core::MatchAttrSelected | hdi::core::MatchAttrFullySelected,
                          hdi::core::MatchModeAttrSet)},
            {{HDI_ART_COMPOUND_PATH, HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED,
              HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED},
             {HDI_ART_PLACED, HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED,
              HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED}}},
        CriteriaCase{"TwoCriteriaInOrder",
                     {MatchArtSpec(hdi::core::MatchArtTypePath, hdi::core::MatchAttrSelected,
                                   hdi::core::MatchModeAttrSet),
                      MatchArtSpec(hdi::core::MatchArtTypeGroup, hdi::core::MatchAttrHidden,
                                   hdi::core::MatchModeAttrClear)},
                     {{HDI_ART_PATH, HDI_ART_SELECTED, HDI_ART_SELECTED},
                      {HDI_ART_GROUP, HDI_ART_HIDDEN, 0}}}),
    test_common::RowName());

// Of the four art, only a and c are selected paths; the unselected path fails the attribute test
// and the selected text fails the type test.
TEST_F(StartedKitTest, MatchingArtComesInTheHostsOrder) {
  const HdiArtHandle a = host.addPath({segment(1, 0), segment(1, 5)}, false, HDI_ART_SELECTED);
  host.addPath({segment(2, 0), segment(2, 5)}, false);
  const HdiArtHandle c = host.addPath({segment(3, 0), segment(3, 5)}, false, HDI_ART_SELECTED);
  host.addArt(HDI_ART_TEXT, HDI_ART_SELECTED);
  // The host's order is its own: here the last path comes first.
  host.paintOrder.erase(host.paintOrder.begin() + 2);
  host.paintOrder.insert(host.paintOrder.begin(), c);
  ASSERT_EQ(host.paintOrder[1], a);

  const auto art = document().matchingArt({MatchArtSpec(
      hdi::core::MatchArtTypePath, hdi::core::MatchAttrSelected, hdi::core::MatchModeAttrSet)});
  EXPECT_THAT(firstAnchorXs(art), ElementsAre(3.0, 1.0));
  // Zero shows the kit handed the host's match list back after copying out the handles.
  EXPECT_EQ(host.unreleasedMatchLists, 0);
}

TEST_F(StartedKitTest, MatchingArtIsEmptyWhenTheHostQueryFails) {
  host.addPath({segment(1, 0), segment(1, 5)}, false, HDI_ART_SELECTED);
  const MatchArtSpec selectedPaths(hdi::core::MatchArtTypePath, hdi::core::MatchAttrSelected,
                                   hdi::core::MatchModeAttrSet);
  ActiveDocument& current = document();

  // Both a host error and a document closed after the reference was taken must give an empty
  // result and leave no match list unreleased.
  host.matchingArtError = HDI_ERR_BAD_PARAMETER;
  EXPECT_THAT(current.matchingArt({selectedPaths}), IsEmpty());
  host.matchingArtError = HDI_ERR_NONE;
  host.documentOpen = false;
  EXPECT_THAT(current.matchingArt({selectedPaths}), IsEmpty());
  EXPECT_EQ(host.unreleasedMatchLists, 0);
}

// An empty spec list returns at once: the recorded query list stays empty.
TEST_F(StartedKitTest, MatchingArtWithoutCriteriaIsEmptyAndAsksNothing) {
  host.addPath({segment(1, 0), segment(1, 5)}, false, HDI_ART_SELECTED);
  EXPECT_THAT(document().matchingArt({}), IsEmpty());
  EXPECT_THAT(host.matchQueries, IsEmpty());
}

// LOCKED is set as well so that the final attribute check shows deselect writes through a mask and
// leaves other bits alone.
TEST_F(StartedKitTest, DeselectClearsSelectedAndFullySelectedInOneCall) {
  const HdiArtHandle path =
      host.addPath({segment(1, 0), segment(1, 5)}, false,
                   HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED | HDI_ART_LOCKED);
  const auto art = document().matchingArt({MatchArtSpec(
      hdi::core::MatchArtTypePath, hdi::core::MatchAttrSelected, hdi::core::MatchModeAttrSet)});
  ASSERT_EQ(art.size(), 1u);
  ASSERT_TRUE(art[0]->selected());

  art[0]->deselect();
  // Selected and fully selected are cleared together in one call, with mask
  // SELECTED|FULLY_SELECTED and value 0.
  ASSERT_EQ(host.attributeCalls.size(), 1u);
  EXPECT_EQ(host.attributeCalls[0].art, path);
  EXPECT_EQ(host.attributeCalls[0].mask, HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED);
  EXPECT_EQ(host.attributeCalls[0].value, 0);
  EXPECT_EQ(host.art(path).attributes, HDI_ART_LOCKED);
  EXPECT_FALSE(art[0]->selected());
}

// The parameter is the host art type of the outer container.
class DeselectContainer : public StartedKitTest, public testing::WithParamInterface<int32_t> {};

TEST_P(DeselectContainer, DeselectClearsTheContentsToo) {
  const int32_t selected = HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED;
  const HdiArtHandle inner = host.addPath({segment(1, 0)}, false, selected);
  const HdiArtHandle nested = host.addGroup(HDI_ART_GROUP, {inner}, selected);
  const HdiArtHandle outer = host.addPath({segment(2, 0)}, false, selected);
  // The tree is container{nested{inner}, outer}, with every level selected.
  const HdiArtHandle container = host.addGroup(GetParam(), {nested, outer}, selected);
  const auto art = document().matchingArt(
      {MatchArtSpec(hdi::core::MatchArtTypeGroup | hdi::core::MatchArtTypeCompoundPath,
                    hdi::core::MatchAttrSelected, hdi::core::MatchModeAttrSet)});
  ASSERT_FALSE(art.empty());
  // The first match must be the container itself, whose kit type follows the parameter.
  ASSERT_EQ(art[0]->artType(),
            GetParam() == HDI_ART_GROUP ? hdi::core::ArtTypeGroup : hdi::core::ArtTypeCompoundPath);

  art[0]->deselect();
  std::vector<HdiArtHandle> cleared;
  for (const auto& call : host.attributeCalls) {
    EXPECT_EQ(call.mask, selected);
    EXPECT_EQ(call.value, 0);
    cleared.push_back(call.art);
  }
  // The writes go depth first: the container, then nested and its inner path, then outer, each
  // with the same mask and value 0.
  EXPECT_THAT(cleared, ElementsAre(container, nested, inner, outer));
}

INSTANTIATE_TEST_SUITE_P(Containers, DeselectContainer,
                         testing::Values(HDI_ART_GROUP, HDI_ART_COMPOUND_PATH));

}  // namespace
