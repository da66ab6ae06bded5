/* The state of the keyboard, as the operating system reports it. */
#ifndef HDI_KEYBOARD_SUITE_H
#define HDI_KEYBOARD_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_KEYBOARD_SUITE "HDI Keyboard Suite"
#define HDI_KEYBOARD_SUITE_VERSION 1

#define HDI_MODIFIER_SHIFT 1
#define HDI_MODIFIER_ALT 2
#define HDI_MODIFIER_CTRL 4

typedef struct HdiKeyboardSuite {
  /* [any-thread] The modifier keys held now, as HDI_MODIFIER_ bits. */
  HdiErr (*getModifierKeys)(int32_t* modifiers);
} HdiKeyboardSuite;

#ifdef __cplusplus
}
#endif

#endif
