// Where the parts of the host's alert go: the warning icon, the text, and
// the "OK" button, in a client area 496 pixels wide and as high as the text
// needs.
#pragma once

#include <string>

#include "host/windows/screen.hpp"

namespace host::windows {

inline constexpr std::int32_t kAlertWidth = 496;
inline constexpr char kAlertButton[] = "OK";

struct AlertLayout {
  std::int32_t clientHeight = 0;
  Rect icon;
  Rect text;
  Rect button;
};

AlertLayout layoutAlert(const std::string& text);

}  // namespace host::windows
