#pragma once

#include <cstdint>

#include "hdi/core/art.hpp"

namespace hdi::core::internal {

// HDI_ART_UNKNOWN for a type the host does not have.
int32_t toHostArtType(ArtType type);
ArtType fromHostArtType(int32_t type);
// 0 for an order the host does not have.
int32_t toHostPaintOrder(PaintOrder order);

}  // namespace hdi::core::internal
