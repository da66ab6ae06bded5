/*
 * Translates the kit's match specs into the host's matching criteria. Each spec's attribute bits
 * are mapped through one table and its type bits through another, giving one host criterion for
 * each type bit set. Specs of other modes add nothing, and the order of the criteria follows the
 * specs and then the type table.
 */
#include "match_criteria.hpp"

#include <array>

#include "abi/hdi_art_suite.h"

namespace hdi::core::internal {
namespace {

// One kit flag and the host flag that stands for it.
struct BitMapping {
  int kit;
  int32_t host;
};

constexpr std::array kTypes{
    BitMapping{MatchArtTypeGroup, HDI_ART_GROUP},
    BitMapping{MatchArtTypePath, HDI_ART_PATH},
    BitMapping{MatchArtTypeCompoundPath, HDI_ART_COMPOUND_PATH},
    BitMapping{MatchArtTypeText, HDI_ART_TEXT},
    BitMapping{MatchArtTypePlaced, HDI_ART_PLACED},
};

constexpr std::array kAttributes{
    BitMapping{MatchAttrSelected, HDI_ART_SELECTED},
    BitMapping{MatchAttrLocked, HDI_ART_LOCKED},
    BitMapping{MatchAttrHidden, HDI_ART_HIDDEN},
    BitMapping{MatchAttrFullySelected, HDI_ART_FULLY_SELECTED},
};

// ORs in the host bit of each kit attribute bit that is set. Kit bits missing from the table are
// dropped.
int32_t hostAttributes(int attributes) {
  int32_t host = 0;
  for (const BitMapping& bit : kAttributes) {
    if ((attributes & bit.kit) != 0) {
      host |= bit.host;
    }
  }
  return host;
}

}  // namespace

std::vector<HdiMatchingArtSpec> toHostCriteria(const std::vector<MatchArtSpec>& specs) {
  std::vector<HdiMatchingArtSpec> criteria;
  for (const MatchArtSpec& spec : specs) {
    // A spec of any other mode adds no criteria.
    if (spec.mode() != MatchModeAttrSet && spec.mode() != MatchModeAttrClear) {
      continue;
    }
    const int32_t which = hostAttributes(spec.attributes());
    // In set mode, value equals which, so every mapped bit must be on; in clear mode they must all
    // be off. For example, Selected|Locked in clear mode gives which =
    // HDI_ART_SELECTED|HDI_ART_LOCKED and value 0.
    const int32_t value = spec.mode() == MatchModeAttrSet ? which : 0;
    for (const BitMapping& type : kTypes) {
      if ((spec.types() & type.kit) != 0) {
        criteria.push_back(HdiMatchingArtSpec{type.host, which, value});
      }
    }
  }
  return criteria;
}

}  // namespace hdi::core::internal
