/*
 * Integer helpers that clamp to the 64-bit range instead of overflowing, for rounding a double and
 * for adding two integers.
 */
#include "number_rounding.hpp"

#include <cmath>
#include <limits>

namespace hdi::core::internal {

std::int64_t roundHalfAwayFromZero(double value) {
  using Limits = std::numeric_limits<std::int64_t>;
  // 2^63 is exact as a double; every double below it in magnitude converts without overflow.
  constexpr double twoTo63 = 9223372036854775808.0;
  const double rounded = std::round(value);
  if (std::isnan(rounded)) {
    return 0;
  }
  // A rounded 2^63 or more would overflow the cast, while -2^63 itself is exact and reaches the
  // cast.
  if (rounded >= twoTo63) {
    return Limits::max();
  }
  if (rounded < -twoTo63) {
    return Limits::min();
  }
  return static_cast<std::int64_t>(rounded);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    // Overflow needs both operands to have the same sign, so b's sign tells which limit was
    // passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return sum;
}

}  // namespace hdi::core::internal
