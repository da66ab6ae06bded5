/*
 * Holds the kit's state for one control and turns it into calls on the host's window suite. spec()
 * converts the frame to pixels, adds per-kind drawing offsets and combines the flags into style
 * bits. Each apply method pushes one part to the host control and does nothing while there is no
 * control or window suite. currentText and currentState read back what the user left, falling back
 * to the stored values. remember() copies those values into the object so that they outlive the
 * control.
 */
#include "widget_object.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "hdi/core/button.hpp"
#include "host_suites.hpp"
#include "pixels.hpp"

namespace hdi::core::internal {
namespace {

// Where the platform draws a widget apart from its given frame.
struct DrawingOffset {
  // Pixel amounts added to x, y and width; the height never gets an offset.
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t dwidth = 0;
};

DrawingOffset drawingOffset(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Label:
      return {1, 0, 0};
    case WidgetKind::Checkbox:
      return {0, -3, 0};
    case WidgetKind::TextField:
    case WidgetKind::Button:
      return {0, 0, 2};
    case WidgetKind::ImageLabel:
      break;
  }
  // ImageLabel, like any value the switch does not list, gets the zero offset.
  return {};
}

int32_t controlKind(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Label:
      return HDI_CONTROL_LABEL;
    case WidgetKind::ImageLabel:
      return HDI_CONTROL_IMAGE;
    case WidgetKind::Checkbox:
      return HDI_CONTROL_CHECKBOX;
    case WidgetKind::TextField:
      return HDI_CONTROL_EDIT;
    case WidgetKind::Button:
      break;
  }
  // Button, and any value outside the listed kinds, maps to the button control.
  return HDI_CONTROL_BUTTON;
}

int32_t shifted(double value, int32_t delta) {
  // The sum is taken in 64 bits so it cannot overflow, then clamped into int32: a pixel value at
  // the int32 maximum plus a width delta of 2 stays at the maximum instead of wrapping.
  const int64_t pixels = static_cast<int64_t>(toPixels(value)) + delta;
  return static_cast<int32_t>(std::clamp<int64_t>(pixels, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

WidgetObject::WidgetObject(WidgetKind widgetKind, const Rect& givenFrame, std::string givenText)
    : kind(widgetKind), frame(givenFrame), text(std::move(givenText)) {}

WidgetObject::~WidgetObject() = default;

HdiControlSpec WidgetObject::spec() const {
  const DrawingOffset offset = drawingOffset(kind);
  HdiControlSpec result{};
  result.kind = controlKind(kind);
  result.x = shifted(frame.origin.x, offset.dx);
  result.y = shifted(frame.origin.y, offset.dy);
  result.width = shifted(frame.size.width, offset.dwidth);
  result.height = toPixels(frame.size.height);
  // Points into text, so the spec stays valid only while text is unchanged and this object is
  // alive.
  result.text = text.c_str();
  result.style = style();
  result.state = state;
  return result;
}

int32_t WidgetObject::style() const {
  int32_t bits = 0;
  if (bold) bits |= HDI_STYLE_BOLD;
  if (centered) bits |= HDI_STYLE_CENTERED;
  // The default and cancel bits apply only to buttons; a role set on any other kind adds nothing.
  if (kind == WidgetKind::Button && role == ButtonRoleDefault) bits |= HDI_STYLE_DEFAULT_BUTTON;
  if (kind == WidgetKind::Button && role == ButtonRoleCancel) bits |= HDI_STYLE_CANCEL_BUTTON;
  // Disabled is the one bit set by the absence of its flag.
  if (!enabled) bits |= HDI_STYLE_DISABLED;
  return bits;
}

void WidgetObject::applyFrame() const {
  const HdiWindowSuite* windows = windowSuite();
  if (control != nullptr && windows != nullptr) {
    // Goes through spec(), so a frame change reaches the host with the same per-kind offsets and
    // pixel conversion.
    const HdiControlSpec drawn = spec();
    windows->setControlFrame(control, drawn.x, drawn.y, drawn.width, drawn.height);
  }
}

void WidgetObject::applyStyle() const {
  const HdiWindowSuite* windows = windowSuite();
  if (control != nullptr && windows != nullptr) {
    windows->setControlStyle(control, style());
  }
}

void WidgetObject::applyText() const {
  const HdiWindowSuite* windows = windowSuite();
  if (control != nullptr && windows != nullptr) {
    windows->setControlText(control, text.c_str());
  }
}

void WidgetObject::applyState() const {
  const HdiWindowSuite* windows = windowSuite();
  if (control != nullptr && windows != nullptr) {
    windows->setControlState(control, state);
  }
}

std::string WidgetObject::currentText() const {
  const HdiWindowSuite* windows = windowSuite();
  const char* shown = nullptr;
  // Falls back to the stored text when there is no control, the host reports an error, or the host
  // hands back a null string.
  if (control != nullptr && windows != nullptr &&
      windows->getControlText(control, &shown) == HDI_ERR_NONE && shown != nullptr) {
    return shown;
  }
  return text;
}

void WidgetObject::remember() {
  // Must run while the control still exists; once it is gone, currentText and currentState just
  // return these stored values.
  text = currentText();
  state = currentState();
}

int32_t WidgetObject::currentState() const {
  const HdiWindowSuite* windows = windowSuite();
  int32_t shown = 0;
  // On a host error the stored state is kept, not the zero that shown starts with.
  if (control != nullptr && windows != nullptr &&
      windows->getControlState(control, &shown) == HDI_ERR_NONE) {
    return shown;
  }
  return state;
}

}  // namespace hdi::core::internal
