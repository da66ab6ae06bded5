#pragma once

#include <memory>
#include <string>

#include "hdi/core/geometry.hpp"
#include "hdi/core/widget.hpp"

namespace hdi::core {

namespace internal {
struct DialogObject;
}

// A handle to one modal dialog; copies share it. The window is made hidden at once and lives
// until destroyWindow, the host's shutdown notice, or the last handle going.
class ModalDialog {
 public:
  // An empty handle.
  ModalDialog();
  // Stays empty when the host cannot make the window.
  ModalDialog(const std::string& title, const Size& clientSize);
  ~ModalDialog();
  ModalDialog(const ModalDialog& other);
  ModalDialog& operator=(const ModalDialog& other);

  bool isEmpty() const;

  // Puts the widget into the dialog's client area and keeps it for the dialog's life. False for
  // an empty handle or widget, a destroyed window, a widget already in a dialog, or a host error.
  bool addWidget(const Widget& widget);

  // Shows the dialog and runs the widgets' callbacks until dismiss, Enter or Escape ends it;
  // nothing when there is no window.
  void showModal();
  // Ends the showing once the running callback has returned; nothing when not shown.
  void dismiss();
  // Destroys the window now; afterwards showModal and dismiss do nothing.
  void destroyWindow();

 private:
  std::shared_ptr<internal::DialogObject> dialog_;
};

}  // namespace hdi::core
