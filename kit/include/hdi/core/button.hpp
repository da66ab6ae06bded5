#pragma once

#include <string>

#include "hdi/core/callback.hpp"
#include "hdi/core/geometry.hpp"
#include "hdi/core/widget.hpp"

namespace hdi::core {

// How a push button is drawn; no key is tied to a role.
enum ButtonRole {
  ButtonRoleCancel = 10,
  ButtonRoleDefault = 20,
  ButtonRoleNormal = 30,
};

// A push button, 21 pixels high, role ButtonRoleNormal.
class Button : public Widget {
 public:
  // An empty handle.
  Button();
  Button(const Point& topLeft, const std::string& title, double width);

  void setRole(ButtonRole role);
  // Keeps a clone; run on a left click while the button is enabled, never re-entered.
  void setClickCallback(const Callback& callback);
};

}  // namespace hdi::core
