/*
 * Converts a double coordinate to whole int32 pixels: NaN gives 0, and everything else is rounded,
 * then clamped.
 */
#include "pixels.hpp"

#include <cmath>
#include <limits>

namespace hdi::core::internal {

std::int32_t toPixels(double value) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(value)) {
    return 0;
  }
  // std::round rounds halves away from zero.
  const double rounded = std::round(value);
  // Clamping before the cast keeps out-of-range values and infinities from an undefined
  // conversion; 3e9 gives the maximum.
  if (rounded <= kLowest) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (rounded >= kHighest) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace hdi::core::internal
