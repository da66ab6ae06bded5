#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abi/hdi_window_suite.h"
#include "hdi/core/geometry.hpp"
#include "widget_object.hpp"

namespace hdi::core::internal {

// The kit's side of one modal dialog, shared by all handles of it: the host window and the
// widgets it keeps alive.
struct DialogObject : std::enable_shared_from_this<DialogObject> {
  explicit DialogObject(std::string dialogTitle);
  DialogObject(const DialogObject&) = delete;
  DialogObject& operator=(const DialogObject&) = delete;
  // A window no handle can reach any more goes with the last handle.
  ~DialogObject();

  // Asks the host for the hidden window; false when it refuses.
  bool createWindow(const Size& clientSize);
  bool add(const std::shared_ptr<WidgetObject>& widget);
  void showModal();
  void dismiss();
  void destroyWindow();

  // The host's window event function; data is the dialog.
  static HdiBool onEvent(void* data, const HdiWindowEvent* event);

  std::shared_ptr<WidgetObject> widgetOf(HdiControlHandle control) const;

  std::string title;
  // Null before the window is made and after it was destroyed.
  HdiWindowHandle window = nullptr;
  bool showing = false;
  std::vector<std::shared_ptr<WidgetObject>> widgets;
};

}  // namespace hdi::core::internal
