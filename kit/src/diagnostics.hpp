#pragma once

#include <cstdint>
#include <string>

namespace hdi::core::internal {

// Writes text to the host's debugger output, or to stderr when the host offers none.
void debugOutput(const std::string& text);

// Reports a failure the user has to know about. There is no alert yet, so it goes to the
// debugger output; this is the one place to point at the alert.
void showGeneralErrorAlert(int32_t code);

}  // namespace hdi::core::internal
