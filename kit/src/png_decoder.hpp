#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rgb_image.hpp"

namespace hdi::core::internal {

// Decodes a PNG file of 8-bit RGB samples, without alpha and not interlaced. Anything else gives
// an empty image and says why in error.
RgbImage decodeRgbPng(std::span<const std::uint8_t> file, std::string& error);

}  // namespace hdi::core::internal
