/*
 * Tracks dialogs weakly for teardown, keeps a stack of dialogs being shown, and holds one callback
 * exception until its showing returns.
 */
#include "dialog_registry.hpp"

#include <algorithm>
#include <utility>

#include "dialog_object.hpp"

namespace hdi::core::internal {

void DialogRegistry::add(const std::shared_ptr<DialogObject>& dialog) {
  // Expired entries are pruned on each add, so the list does not grow with released dialogs.
  std::erase_if(dialogs_, [](const std::weak_ptr<DialogObject>& known) { return known.expired(); });
  dialogs_.push_back(dialog);
}

void DialogRegistry::destroyAllWindows() {
  // Copied first: destroying a window may end a showing and release handles.
  const std::vector<std::weak_ptr<DialogObject>> known = dialogs_;
  for (const std::weak_ptr<DialogObject>& entry : known) {
    if (const std::shared_ptr<DialogObject> dialog = entry.lock()) {
      dialog->destroyWindow();
    }
  }
  dialogs_.clear();
}

void DialogRegistry::enterModal(DialogObject* dialog) {
  modal_.push_back(dialog);
}

void DialogRegistry::leaveModal(DialogObject* dialog) {
  const auto found = std::find(modal_.rbegin(), modal_.rend(), dialog);
  if (found != modal_.rend()) {
    // The search runs from the top, so the latest entry is removed; the base of the next reverse
    // iterator points at the found element.
    modal_.erase(std::next(found).base());
  }
}

DialogObject* DialogRegistry::innermostModal() const {
  return modal_.empty() ? nullptr : modal_.back();
}

bool DialogRegistry::keepException(std::exception_ptr error) {
  if (modal_.empty()) {
    return false;
  }
  // Only the first exception is kept; later ones are dropped.
  if (kept_ == nullptr) {
    kept_ = std::move(error);
  }
  return true;
}

void DialogRegistry::rethrowKept() {
  if (kept_ != nullptr) {
    std::rethrow_exception(std::exchange(kept_, nullptr));
  }
}

}  // namespace hdi::core::internal
