#pragma once

#include <vector>

#include "abi/hdi_matching_art_suite.h"
#include "hdi/core/art_matching.hpp"

namespace hdi::core::internal {

// The host's criteria, in order: one per type bit of each MatchArtSpec, its attribute bits
// required set or clear as its mode says. One without type bits matches nothing.
std::vector<HdiMatchingArtSpec> toHostCriteria(const std::vector<MatchArtSpec>& specs);

}  // namespace hdi::core::internal
