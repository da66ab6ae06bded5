/*
 * Wraps a shared DialogObject. The constructor creates the window and registers the dialog with
 * the runtime, and every other call forwards to the dialog. Each call does nothing on an empty
 * ModalDialog, and copies share one dialog.
 */
#include "hdi/core/modal_dialog.hpp"

#include <memory>

#include "dialog_object.hpp"
#include "runtime.hpp"

namespace hdi::core {

ModalDialog::ModalDialog() = default;

ModalDialog::ModalDialog(const std::string& title, const Size& clientSize) {
  auto dialog = std::make_shared<internal::DialogObject>(title);
  // If window creation fails, the dialog is neither registered nor kept, so this object stays
  // empty.
  if (dialog->createWindow(clientSize)) {
    // Registering the dialog puts it among the windows that destroyAllWindows closes at shutdown.
    internal::runtime().dialogs.add(dialog);
    dialog_ = std::move(dialog);
  }
}

ModalDialog::~ModalDialog() = default;

ModalDialog::ModalDialog(const ModalDialog& other) = default;

ModalDialog& ModalDialog::operator=(const ModalDialog& other) = default;

bool ModalDialog::isEmpty() const {
  return dialog_ == nullptr;
}

bool ModalDialog::addWidget(const Widget& widget) {
  // Answers false for an empty dialog; otherwise it answers whatever the dialog's add answers.
  return dialog_ != nullptr && dialog_->add(widget.widget_);
}

void ModalDialog::showModal() {
  if (dialog_ != nullptr) {
    dialog_->showModal();
  }
}

void ModalDialog::dismiss() {
  if (dialog_ != nullptr) {
    dialog_->dismiss();
  }
}

void ModalDialog::destroyWindow() {
  if (dialog_ != nullptr) {
    dialog_->destroyWindow();
  }
}

}  // namespace hdi::core
