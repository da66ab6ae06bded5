#pragma once

#include <vector>

#include "abi/hdi_matching_art_suite.h"
#include "hdi/core/match_art_spec.hpp"

namespace hdi::core::internal {

// The host's criteria for specs, in order: one per type bit of each spec, its attribute bits
// required set or clear as the spec's mode says. A spec without type bits matches nothing.
std::vector<HdiMatchingArtSpec> toHostCriteria(const std::vector<MatchArtSpec>& specs);

}  // namespace hdi::core::internal
