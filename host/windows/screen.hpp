// The primary screen and where windows go on it.
#pragma once

#include <cstdint>
#include <string>

namespace host::windows {

struct Screen {
  std::int32_t width = 1920;
  std::int32_t height = 1080;
};

// "WIDTHxHEIGHT", each 1 to 100000. Throws std::invalid_argument saying what
// was expected.
Screen parseScreen(const std::string& text);

// A window's frame around its client area: a title bar and thin borders.
constexpr std::int32_t kTitleBarHeight = 30;
constexpr std::int32_t kBorder = 1;

struct Rect {
  std::int32_t x = 0, y = 0, width = 0, height = 0;
};

// The outer frame of a window with that client size, centred on the screen:
// its centre at half the screen's width and height, the edges rounded to
// whole pixels, halves away from zero.
Rect centredFrame(const Screen& screen, std::int32_t clientWidth, std::int32_t clientHeight);

}  // namespace host::windows
