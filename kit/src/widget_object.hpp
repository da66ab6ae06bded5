#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/hdi_window_suite.h"
#include "hdi/core/callback.hpp"
#include "hdi/core/geometry.hpp"
#include "rgb_image.hpp"

namespace hdi::core::internal {

struct DialogObject;

enum class WidgetKind { Label, ImageLabel, Checkbox, TextField, Button };

// The kit's side of one control, shared by all handles of it. Until it is added to a dialog it
// exists in the kit alone; from then on every change also goes to the host control.
struct WidgetObject {
  WidgetObject(WidgetKind widgetKind, const Rect& givenFrame, std::string givenText);
  WidgetObject(const WidgetObject&) = delete;
  WidgetObject& operator=(const WidgetObject&) = delete;
  ~WidgetObject();

  // The control as the host is to draw it: whole pixels with the platform's offsets.
  HdiControlSpec spec() const;
  int32_t style() const;

  // Each sends its part of the widget to the host control, when there is one.
  void applyFrame() const;
  void applyStyle() const;
  void applyText() const;
  void applyState() const;

  // The text and check state as the user left them.
  std::string currentText() const;
  int32_t currentState() const;
  // Keeps them in the kit, for when the host control is gone.
  void remember();

  const WidgetKind kind;
  Rect frame;
  std::string text;
  bool enabled = true;
  bool bold = false;
  bool centered = false;
  int32_t role = 30;  // ButtonRoleNormal
  int32_t state = 0;
  RgbImage image;

  std::unique_ptr<Callback> click;
  std::unique_ptr<Callback> valueChanged;
  std::unique_ptr<Callback> valueChanging;
  std::string typedText;
  // Which callback runs; notifications that would start one of them again are dropped.
  bool clicking = false;
  bool changing = false;
  bool committing = false;

  // The dialog the widget went into; cleared when that dialog ends.
  DialogObject* dialog = nullptr;
  // Null before the widget is in a dialog and after its window was destroyed.
  HdiControlHandle control = nullptr;
};

}  // namespace hdi::core::internal
