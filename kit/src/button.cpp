/*
 * Builds a fixed-height push button on a shared widget object; a default-constructed Button has no
 * object, so its setters do nothing.
 */
#include "hdi/core/button.hpp"

#include <memory>

#include "widget_object.hpp"

namespace hdi::core {
namespace {

constexpr double kButtonHeight = 21;

}  // namespace

Button::Button() = default;

Button::Button(const Point& topLeft, const std::string& title, double width)
    : Widget(std::make_shared<internal::WidgetObject>(
          internal::WidgetKind::Button, Rect(topLeft, Size(width, kButtonHeight)), title)) {}

// Stores the role, then has the object apply its style.
void Button::setRole(ButtonRole role) {
  if (widget_ != nullptr) {
    widget_->role = role;
    widget_->applyStyle();
  }
}

void Button::setClickCallback(const Callback& callback) {
  if (widget_ != nullptr) {
    widget_->click.reset(callback.clone());
  }
}

}  // namespace hdi::core
