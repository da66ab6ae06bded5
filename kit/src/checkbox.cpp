/*
 * Builds a fixed-height checkbox on a shared widget object and converts the object's integer state
 * into a CheckState; with no object, state() reads off and the setters do nothing.
 */
#include "hdi/core/checkbox.hpp"

#include <memory>

#include "widget_object.hpp"

namespace hdi::core {
namespace {

constexpr double kCheckboxHeight = 20;

// Only the mixed and off values keep their meaning; any other integer from the widget object reads
// as on.
CheckState checkState(int32_t state) {
  switch (state) {
    case CheckStateMixed:
      return CheckStateMixed;
    case CheckStateOff:
      return CheckStateOff;
    default:
      return CheckStateOn;
  }
}

}  // namespace

Checkbox::Checkbox() = default;

Checkbox::Checkbox(const Point& topLeft, const std::string& title, double width, CheckState state)
    : Widget(std::make_shared<internal::WidgetObject>(
          internal::WidgetKind::Checkbox, Rect(topLeft, Size(width, kCheckboxHeight)), title)) {
  widget_->state = state;
}

CheckState Checkbox::state() const {
  return widget_ != nullptr ? checkState(widget_->currentState()) : CheckStateOff;
}

void Checkbox::setState(CheckState state) {
  if (widget_ != nullptr) {
    widget_->state = state;
    widget_->applyState();
  }
}

void Checkbox::setClickCallback(const Callback& callback) {
  if (widget_ != nullptr) {
    widget_->click.reset(callback.clone());
  }
}

}  // namespace hdi::core
