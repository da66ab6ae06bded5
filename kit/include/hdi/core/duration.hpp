#pragma once

#include <cstdint>
#include <limits>

namespace hdi::core {

// A span of whole days of 86400 seconds each.
class Duration {
 public:
  static constexpr std::int64_t kSecondsPerDay = 86400;

  constexpr Duration() = default;
  // Saturates rather than overflows for absurd spans.
  constexpr explicit Duration(std::int64_t days) : seconds_(saturatedSeconds(days)) {}

  constexpr std::int64_t seconds() const { return seconds_; }

 private:
  static constexpr std::int64_t saturatedSeconds(std::int64_t days) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kSecondsPerDay;
    if (days > limit) {
      return limit * kSecondsPerDay;
    }
    if (days < -limit) {
      return -limit * kSecondsPerDay;
    }
    return days * kSecondsPerDay;
  }

  std::int64_t seconds_ = 0;
};

}  // namespace hdi::core
