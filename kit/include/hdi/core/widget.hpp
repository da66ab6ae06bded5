#pragma once

#include <memory>

namespace hdi::core {

namespace internal {
struct WidgetObject;
}

// A handle to one control of a dialog. Copies share the control; an empty
// handle refers to none and every operation on it does nothing.
class Widget {
 public:
  Widget() = default;
  bool isEmpty() const { return !widget_; }

 protected:
  std::shared_ptr<internal::WidgetObject> widget_;
};

}  // namespace hdi::core
