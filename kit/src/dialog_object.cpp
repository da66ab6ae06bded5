/*
 * Manages one dialog's host window through the window suite: createWindow makes it with onEvent
 * and this as event data, add places widgets and links each back to the dialog, showModal runs the
 * host's modal loop, and destroyWindow tears it down. During the loop the dialog is on the
 * registry's modal stack, and an exception kept there is rethrown once the loop returns.
 */
#include "dialog_object.hpp"

#include <utility>

#include "host_suites.hpp"
#include "known_path.hpp"
#include "pixels.hpp"
#include "runtime.hpp"

namespace hdi::core::internal {
namespace {

// The kit makes text fields this much higher in a modal dialog.
constexpr double kModalFieldExtraHeight = 3;

// Keeps the dialog on the registry's stack of showings for as long as the host's loop runs.
class ModalScope {
 public:
  // Marks the dialog as showing before pushing it, so a dismiss from a callback inside the loop
  // can end the showing.
  explicit ModalScope(DialogObject& dialog) : dialog_(dialog) {
    dialog_.showing = true;
    runtime().dialogs.enterModal(&dialog_);
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  ~ModalScope() {
    runtime().dialogs.leaveModal(&dialog_);
    dialog_.showing = false;
  }

 private:
  DialogObject& dialog_;
};

}  // namespace

DialogObject::DialogObject(std::string dialogTitle) : title(std::move(dialogTitle)) {}

// Destroys the window first, then clears each widget's back-pointer, so widgets that outlive the
// dialog no longer point at it.
DialogObject::~DialogObject() {
  destroyWindow();
  for (const std::shared_ptr<WidgetObject>& widget : widgets) {
    widget->dialog = nullptr;
  }
}

bool DialogObject::createWindow(const Size& clientSize) {
  const HdiWindowSuite* windows = windowSuite();
  HdiWindowHandle made = nullptr;
  if (windows == nullptr ||
      windows->createWindow(runtime().self, title.c_str(), toPixels(clientSize.width),
                            toPixels(clientSize.height), &DialogObject::onEvent, this,
                            &made) != HDI_ERR_NONE ||
      made == nullptr) {
    return false;
  }
  window = made;
  return true;
}

bool DialogObject::add(const std::shared_ptr<WidgetObject>& widget) {
  const HdiWindowSuite* windows = windowSuite();
  // Refuses any widget before createWindow, and any widget already in a dialog, this one included.
  if (window == nullptr || windows == nullptr || widget == nullptr || widget->dialog != nullptr) {
    return false;
  }
  const Rect given = widget->frame;
  if (widget->kind == WidgetKind::TextField) {
    // The extra height is only for the host's spec; if the host rejects the control, the given
    // frame is put back, so the field is unchanged.
    widget->frame.size.height += kModalFieldExtraHeight;
  }
  const HdiControlSpec spec = widget->spec();
  HdiControlHandle control = nullptr;
  if (windows->addControl(window, &spec, &control) != HDI_ERR_NONE || control == nullptr) {
    widget->frame = given;
    return false;
  }
  if (!widget->image.isEmpty()) {
    const RgbImage& image = widget->image;
    windows->setControlImage(control, image.pixels.data(), image.width, image.height,
                             image.rowBytes());
  }
  widget->control = control;
  widget->dialog = this;
  widgets.push_back(widget);
  return true;
}

// The dialog must already be owned by a shared_ptr, since shared_from_this otherwise throws
// std::bad_weak_ptr.
void DialogObject::showModal() {
  const HdiWindowSuite* windows = windowSuite();
  // A dialog already showing is not shown again from inside its own loop.
  if (window == nullptr || windows == nullptr || showing) {
    return;
  }
  // A callback may release the last handle of the dialog while it is shown.
  const std::shared_ptr<DialogObject> self = shared_from_this();
  {
    const ModalScope scope(*this);
    windows->runModal(window);
  }
  // The host ran its loop: what was read of the document inside may be out of date.
  forgetDocument();
  // Rethrown only after the scope has left the modal stack and the document was forgotten.
  runtime().dialogs.rethrowKept();
}

void DialogObject::dismiss() {
  const HdiWindowSuite* windows = windowSuite();
  if (window != nullptr && windows != nullptr && showing) {
    windows->endModal(window);
  }
}

void DialogObject::destroyWindow() {
  if (window == nullptr) {
    return;
  }
  // Each widget's remember() runs while its control still exists; the control handles are cleared
  // only after the host window is gone.
  for (const std::shared_ptr<WidgetObject>& widget : widgets) {
    widget->remember();
  }
  if (const HdiWindowSuite* windows = windowSuite()) {
    windows->destroyWindow(window);
  }
  window = nullptr;
  for (const std::shared_ptr<WidgetObject>& widget : widgets) {
    widget->control = nullptr;
  }
}

std::shared_ptr<WidgetObject> DialogObject::widgetOf(HdiControlHandle control) const {
  if (control == nullptr) {
    return nullptr;
  }
  for (const std::shared_ptr<WidgetObject>& widget : widgets) {
    if (widget->control == control) {
      return widget;
    }
  }
  return nullptr;
}

}  // namespace hdi::core::internal
