/*
 * Widget is a copyable handle onto a shared WidgetObject, so every copy reads and changes the same
 * object. An empty handle turns each setter into a no-op and each getter into a default value. A
 * setter first changes the kit's stored value, then asks the object to push that part to the host
 * control, which the object skips while it has no control.
 */
#include "hdi/core/widget.hpp"

#include <utility>

#include "host_suites.hpp"
#include "widget_object.hpp"

namespace hdi::core {

Widget::Widget() = default;

Widget::Widget(std::shared_ptr<internal::WidgetObject> object) : widget_(std::move(object)) {}

Widget::~Widget() = default;

Widget::Widget(const Widget& other) = default;

Widget& Widget::operator=(const Widget& other) = default;

bool Widget::isEmpty() const {
  return widget_ == nullptr;
}

Rect Widget::frame() const {
  return widget_ != nullptr ? widget_->frame : Rect();
}

void Widget::setHeight(double height) {
  if (widget_ != nullptr) {
    widget_->frame.size.height = height;
    widget_->applyFrame();
  }
}

void Widget::setEnabled(bool enabled) {
  if (widget_ != nullptr) {
    widget_->enabled = enabled;
    widget_->applyStyle();
  }
}

bool Widget::enabled() const {
  return widget_ != nullptr && widget_->enabled;
}

std::string Widget::text() const {
  // Reads the host control's text when there is one, so it reflects what the user typed; otherwise
  // it returns the kit's stored text.
  return widget_ != nullptr ? widget_->currentText() : std::string();
}

void Widget::setText(const std::string& text) {
  if (widget_ != nullptr) {
    widget_->text = text;
    widget_->applyText();
  }
}

void Widget::focus() {
  const HdiWindowSuite* windows = internal::windowSuite();
  // Focus goes only to an enabled widget that already has a host control.
  if (widget_ != nullptr && widget_->control != nullptr && widget_->enabled && windows != nullptr) {
    windows->setFocus(widget_->control);
  }
}

void Widget::returnFocusToHost() {
  const HdiWindowSuite* windows = internal::windowSuite();
  // This needs a non-empty handle, yet it focuses the host's main window, not this widget's
  // control.
  if (widget_ != nullptr && windows != nullptr) {
    windows->focusMainWindow();
  }
}

}  // namespace hdi::core
