#include "hdi/core/modal_dialog.hpp"

namespace hdi::core {

namespace internal {
struct DialogObject {};
}  // namespace internal

void ModalDialog::destroyWindow() {
  // No dialog can be built yet, so there is never a window to destroy.
}

}  // namespace hdi::core
