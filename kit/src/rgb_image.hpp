#pragma once

#include <cstdint>
#include <vector>

namespace hdi::core::internal {

// A picture as rows of 8-bit RGB triples, without padding.
struct RgbImage {
  bool isEmpty() const { return pixels.empty(); }
  int32_t rowBytes() const { return width * 3; }

  int32_t width = 0;
  int32_t height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace hdi::core::internal
