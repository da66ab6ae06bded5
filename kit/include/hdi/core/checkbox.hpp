#pragma once

#include <string>

#include "hdi/core/callback.hpp"
#include "hdi/core/geometry.hpp"
#include "hdi/core/widget.hpp"

namespace hdi::core {

enum CheckState {
  CheckStateMixed = -1,
  CheckStateOff = 0,
  CheckStateOn = 1,
};

// A check box, 20 pixels high. A click flips it (mixed becomes on) before its callback runs.
class Checkbox : public Widget {
 public:
  // An empty handle.
  Checkbox();
  Checkbox(const Point& topLeft, const std::string& title, double width, CheckState state);

  CheckState state() const;
  void setState(CheckState state);
  // Keeps a clone; run on a left click while the box is enabled, never re-entered.
  void setClickCallback(const Callback& callback);
};

}  // namespace hdi::core
