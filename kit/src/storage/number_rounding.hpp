#pragma once

#include <cstdint>

namespace hdi::core::internal {

// The nearest integer, halves away from zero, saturating at the 64-bit limits (NaN gives 0).
std::int64_t roundHalfAwayFromZero(double value);

// a + b, saturating at the 64-bit limits.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

}  // namespace hdi::core::internal
