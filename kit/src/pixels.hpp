#pragma once

#include <cstdint>

namespace hdi::core::internal {

// A dialog coordinate as whole pixels: halves away from zero, clamped to what the host takes,
// NaN as 0.
std::int32_t toPixels(double value);

}  // namespace hdi::core::internal
