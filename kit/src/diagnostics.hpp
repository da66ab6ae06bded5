#pragma once

#include <cstdint>
#include <string>

namespace hdi::core::internal {

// Writes text to the host's debugger output, or to stderr when the host offers none.
void debugOutput(const std::string& text);

// Tells the user of a failure in the kit's alert: "General error: " and the code in decimal.
void showGeneralErrorAlert(int32_t code);

}  // namespace hdi::core::internal
