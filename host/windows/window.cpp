/*
 * Numbers a window's controls by their 1-based position and turns control kinds and style bits
 * into the words that reports print.
 */
#include "host/windows/window.hpp"

namespace host::windows {

std::size_t Window::numberOf(const Control& control) const {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].get() == &control) return i + 1;
  return 0;
}

const char* kindName(std::int32_t kind) {
  switch (kind) {
    case HDI_CONTROL_LABEL:
      return "label";
    case HDI_CONTROL_CHECKBOX:
      return "check box";
    case HDI_CONTROL_EDIT:
      return "field";
    case HDI_CONTROL_BUTTON:
      return "button";
    case HDI_CONTROL_IMAGE:
      return "image";
    default:
      return "unknown";
  }
}

const char* roleName(std::int32_t style) {
  // A style with both role bits reads as default, because that bit is tested first.
  if (style & HDI_STYLE_DEFAULT_BUTTON) return "default";
  if (style & HDI_STYLE_CANCEL_BUTTON) return "cancel";
  return "normal";
}

}  // namespace host::windows
