#pragma once

#include <memory>

namespace hdi::core {

namespace internal {
struct DialogObject;
}

// A handle to one modal dialog; copies share it.
class ModalDialog {
 public:
  ModalDialog() = default;
  bool isEmpty() const { return !dialog_; }
  // Destroys the dialog's window now; nothing when it was never built.
  void destroyWindow();

 private:
  std::shared_ptr<internal::DialogObject> dialog_;
};

}  // namespace hdi::core
