/*
 * Reads the modifier keys the host reports as held and translates shift, alt and ctrl into the
 * kit's flags.
 */
#include "hdi/core/modifier_keys.hpp"

#include "host_suites.hpp"

namespace hdi::core {

int currentModifierKeys() {
  const HdiKeyboardSuite* keyboard = internal::keyboardSuite();
  int32_t held = 0;
  // Without the keyboard suite, or on a host error, no keys count as held.
  if (keyboard == nullptr || keyboard->getModifierKeys(&held) != HDI_ERR_NONE) {
    return ModifierKeyNone;
  }
  int keys = ModifierKeyNone;
  // Host bits other than these three are dropped.
  if ((held & HDI_MODIFIER_SHIFT) != 0) {
    keys |= ModifierKeyShift;
  }
  if ((held & HDI_MODIFIER_ALT) != 0) {
    keys |= ModifierKeyAlt;
  }
  if ((held & HDI_MODIFIER_CTRL) != 0) {
    keys |= ModifierKeyCtrl;
  }
  return keys;
}

}  // namespace hdi::core
