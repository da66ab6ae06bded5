#pragma once

#include <memory>
#include <string>

#include "hdi/core/geometry.hpp"

namespace hdi::core {

namespace internal {
struct WidgetObject;
}

// A handle to one control of a dialog. Copies share the control; an empty handle refers to none
// and every operation on it does nothing.
class Widget {
 public:
  Widget();
  virtual ~Widget();
  Widget(const Widget& other);
  Widget& operator=(const Widget& other);

  bool isEmpty() const;

  // The rectangle the widget was given, whatever the platform draws; empty for an empty handle.
  Rect frame() const;
  void setHeight(double height);

  void setEnabled(bool enabled);
  bool enabled() const;

  // The text shown: a label's text, a button's or check box's title, a field's contents.
  std::string text() const;
  // Runs none of the widget's callbacks.
  void setText(const std::string& text);

  // Keyboard focus to this control (once it is in a dialog, and while it is enabled).
  void focus();
  // Keyboard focus to the host's main window.
  void returnFocusToHost();

 protected:
  explicit Widget(std::shared_ptr<internal::WidgetObject> object);

  std::shared_ptr<internal::WidgetObject> widget_;

 private:
  friend class ModalDialog;
};

}  // namespace hdi::core
