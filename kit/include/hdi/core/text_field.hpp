#pragma once

#include <string>

#include "hdi/core/callback.hpp"
#include "hdi/core/geometry.hpp"
#include "hdi/core/widget.hpp"

namespace hdi::core {

enum TextAlignment {
  TextAlignLeft = 10,
  TextAlignCenter = 20,
  TextAlignRight = 30,
};

// A one-line edit field, 20 pixels high (23 once it is in a modal dialog).
class TextField : public Widget {
 public:
  // An empty handle.
  TextField();
  TextField(const Point& topLeft, const std::string& text, double width);

  void setTextAlignment(TextAlignment alignment);

  // The character the user typed last, as UTF-8 (control keys as their control character);
  // cleared after each run of the field's callbacks.
  std::string lastTypedText() const;

  // Each keeps a clone. Value-changed runs when the field loses the keyboard focus,
  // value-changing after every change the user makes; neither for setText, neither re-entered
  // nor run while the other runs.
  void setValueChangedCallback(const Callback& callback);
  void setValueChangingCallback(const Callback& callback);
};

}  // namespace hdi::core
