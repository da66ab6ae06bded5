// A picture of a window as an SVG document, for people to check layouts.
#pragma once

#include <string>

#include "host/windows/window.hpp"

namespace host::windows {

// The whole window: title bar, client area and controls at their frames,
// texts in Tahoma 12px, the default button's highlighted frame, check boxes
// with their state, the focused edit's caret, images as embedded PNGs.
std::string renderSnapshot(const Window& window, const Control* focused);

}  // namespace host::windows
