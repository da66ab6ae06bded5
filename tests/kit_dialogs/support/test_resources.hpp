#pragma once

#include <cstdint>

// The PNG resources of type "PNGI" in this test program's resource section.
namespace dialogs_test {

// 3 x 2 pixels, 8-bit RGB: the one kind the kit shows.
inline constexpr std::int16_t kGoodImage = 100;
inline constexpr std::int16_t kRgbaImage = 101;
inline constexpr std::int16_t kInterlacedImage = 102;
inline constexpr std::int16_t kSixteenBitImage = 103;
inline constexpr std::int16_t kTransparentImage = 104;
inline constexpr std::int16_t kNotAPng = 105;
inline constexpr std::int16_t kTruncatedImage = 106;
inline constexpr std::int16_t kMissingImage = 107;

}  // namespace dialogs_test
