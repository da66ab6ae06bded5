/*
 * Reads the screen size from "WIDTHxHEIGHT" text and centres window frames on that screen.
 */
#include "host/windows/screen.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace host::windows {
namespace {

bool parseSide(std::string_view text, std::int32_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole side must be digits within 1 to 100000, so "1920x1080 " and "0x600" fail, as does a
  // second 'x' left in the height.
  return ec == std::errc() && end == text.data() + text.size() && value >= 1 && value <= 100000;
}

}  // namespace

Screen parseScreen(const std::string& text) {
  const auto x = text.find('x');
  Screen screen;
  if (x == std::string::npos || !parseSide(std::string_view(text).substr(0, x), screen.width) ||
      !parseSide(std::string_view(text).substr(x + 1), screen.height))
    throw std::invalid_argument("expected WIDTHxHEIGHT in pixels (e.g. 1920x1080), got \"" + text +
                                "\"");
  return screen;
}

Rect centredFrame(const Screen& screen, std::int32_t clientWidth, std::int32_t clientHeight) {
  Rect frame;
  frame.width = clientWidth + 2 * kBorder;
  frame.height = clientHeight + kTitleBarHeight + kBorder;
  // A 400x300 client on 1920x1080 gets a 402x331 frame at x 759, y lround(374.5) = 375.
  frame.x = static_cast<std::int32_t>(std::lround(screen.width / 2.0 - frame.width / 2.0));
  frame.y = static_cast<std::int32_t>(std::lround(screen.height / 2.0 - frame.height / 2.0));
  return frame;
}

}  // namespace host::windows
