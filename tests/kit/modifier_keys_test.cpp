/*
 * Checks that currentModifierKeys turns the host's keyboard bits into the kit's modifier flags,
 * bit by bit, and answers none when the host lacks the keyboard suite.
 */
#include <gtest/gtest.h>

#include "abi/hdi_keyboard_suite.h"
#include "hdi/core/modifier_keys.hpp"
#include "kit_fixture.hpp"

namespace {

using hdi::core::currentModifierKeys;
using kit_test::StartedKitTest;

TEST_F(StartedKitTest, ModifierKeysAreTheOnesHeldNow) {
  host.modifierKeys = 0;
  EXPECT_EQ(currentModifierKeys(), hdi::core::ModifierKeyNone);
  host.modifierKeys = HDI_MODIFIER_SHIFT | HDI_MODIFIER_CTRL;
  EXPECT_EQ(currentModifierKeys(), hdi::core::ModifierKeyShift | hdi::core::ModifierKeyCtrl);
  host.modifierKeys = HDI_MODIFIER_ALT;
  EXPECT_EQ(currentModifierKeys(), hdi::core::ModifierKeyAlt);
}

TEST_F(StartedKitTest, NoModifierKeysWhenTheHostCannotTell) {
  // Even with Shift held, a missing keyboard suite gives ModifierKeyNone.
  host.missingSuites.insert(HDI_KEYBOARD_SUITE);
  host.modifierKeys = HDI_MODIFIER_SHIFT;
  EXPECT_EQ(currentModifierKeys(), hdi::core::ModifierKeyNone);
}

}  // namespace
