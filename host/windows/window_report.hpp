// Windows as the transcript and the terminal show them.
#pragma once

#include <ostream>
#include <string>

#include "host/windows/window.hpp"

namespace host::windows {

// E.g. #3 field "7" in "Update Tolvenrade".
std::string describe(const Control& control);
// A JSON array: every control with kind, frame, text, state, enabled, bold,
// role and image size.
std::string controlsJson(const Window& window, const Control* focused);
// The window, one line a control, for the person at the terminal.
void printShown(std::ostream& out, const Window& window);

}  // namespace host::windows
