/*
 * This keyboard suite reports the host's current modifier-key state to plug-ins, and may be called
 * from any thread.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr getModifierKeys(std::int32_t* modifiers) {
  return suite::call(suite::Thread::Any, [&](Host& h) {
    if (!modifiers) return HDI_ERR_BAD_PARAMETER;
    *modifiers = h.keyboard().modifiers();
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiKeyboardSuite& keyboardSuite() {
  static const HdiKeyboardSuite suite = {getModifierKeys};
  return suite;
}

}  // namespace host
