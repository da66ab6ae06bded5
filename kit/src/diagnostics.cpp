/*
 * Sends debug text to the host's debug suite, falling back to stderr when the suite is missing or
 * its call fails, and formats numbered error alerts.
 */
#include "diagnostics.hpp"

#include <cstdio>

#include "hdi/core/alert.hpp"
#include "host_suites.hpp"

namespace hdi::core::internal {

void debugOutput(const std::string& text) {
  const HdiDebugSuite* debug = debugSuite();
  if (debug != nullptr && debug->outputDebugString(text.c_str()) == HDI_ERR_NONE) {
    return;
  }
  std::fputs(text.c_str(), stderr);
}

void showGeneralErrorAlert(int32_t code) {
  showAlert("General error: " + std::to_string(code));
}

}  // namespace hdi::core::internal
