#pragma once

namespace hdi::core {

enum ModifierKey {
  ModifierKeyNone = 0,
  ModifierKeyShift = 1,
  ModifierKeyAlt = 2,
  ModifierKeyCtrl = 4,
  ModifierKeyCmd = 8,
};

// The modifier keys held right now, as ModifierKey bits; none when the host cannot tell.
int currentModifierKeys();

}  // namespace hdi::core
