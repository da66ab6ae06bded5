/*
 * Builds text fields as widget objects of fixed height and forwards their settings to that shared
 * object. Every setter and getter checks for a widget object first, so a default-constructed field
 * ignores setters and reports empty typed text.
 */
#include "hdi/core/text_field.hpp"

#include <memory>

#include "widget_object.hpp"

namespace hdi::core {
namespace {

// The same height for every field, whatever its width.
constexpr double kFieldHeight = 20;

}  // namespace

TextField::TextField() = default;

TextField::TextField(const Point& topLeft, const std::string& text, double width)
    : Widget(std::make_shared<internal::WidgetObject>(
          internal::WidgetKind::TextField, Rect(topLeft, Size(width, kFieldHeight)), text)) {}

void TextField::setTextAlignment(TextAlignment alignment) {
  if (widget_ != nullptr) {
    // The host draws left or centred; right-aligned text is drawn left-aligned.
    widget_->centered = alignment == TextAlignCenter;
    widget_->applyStyle();
  }
}

std::string TextField::lastTypedText() const {
  return widget_ != nullptr ? widget_->typedText : std::string();
}

void TextField::setValueChangedCallback(const Callback& callback) {
  if (widget_ != nullptr) {
    // The widget keeps its own clone, so the caller's callback need not outlive this call.
    widget_->valueChanged.reset(callback.clone());
  }
}

void TextField::setValueChangingCallback(const Callback& callback) {
  if (widget_ != nullptr) {
    widget_->valueChanging.reset(callback.clone());
  }
}

}  // namespace hdi::core
