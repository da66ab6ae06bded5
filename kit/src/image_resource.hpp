#pragma once

#include <cstdint>

#include "rgb_image.hpp"

namespace hdi::core::internal {

// The PNG resource of type "PNGI" and that id in the plug-in's own file, decoded. Empty, with a
// debugger message, when it is missing or not 8-bit RGB without alpha and interlacing.
RgbImage loadPngResource(std::int16_t id);

}  // namespace hdi::core::internal
