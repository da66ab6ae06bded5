// The update check: one request at a time to the maker's server, and what its
// outcome shows.
#include <memory>

#include "hdi/core/alert.hpp"
#include "hdi/core/callback.hpp"
#include "hdi/core/internet_get.hpp"
#include "support/maker.hpp"
#include "support/prefs.hpp"
#include "support/version_number.hpp"

namespace kz {
namespace {

// The shortest body that counts as an answer.
constexpr std::size_t kShortestAnswer = 2;

std::string checkAddress() {
  return std::string("https://") + maker::kWebHost +
         "/check/currentversion.php?p=" + maker::kProductCode;
}

}  // namespace

void kzBasePrefs::postStartup() {
  buildUpdateDialog();
  if (autoCheck && checkDue) checkForUpdate(/*verbose=*/false);
}

void kzBasePrefs::checkForUpdate(bool verbose) {
  verboseCheck = verbose;
  // A request that is idle again ended without either callback (the kit gave
  // its outcome up): it is pending no more, and a new one is made.
  if (pendingRequest && !pendingRequest->isRunning()) {
    const std::unique_ptr<hdi::core::InternetGET> givenUp(pendingRequest);
    pendingRequest = nullptr;
  }
  // The pending request reports as the newer caller asked.
  if (pendingRequest) return;

  hdi::core::__Callback<kzBasePrefs> response(this, &kzBasePrefs::onUpdateResponse);
  hdi::core::__Callback<kzBasePrefs> error(this, &kzBasePrefs::onUpdateError);
  pendingRequest = hdi::core::InternetGET::createAsync(checkAddress(), response, error);
  if (pendingRequest) pendingRequest->start();
}

void kzBasePrefs::onUpdateResponse() {
  // Released once the kit has finished with it, after this handler returns.
  const std::unique_ptr<hdi::core::InternetGET> finished(pendingRequest);
  pendingRequest = nullptr;
  const std::string body = finished->responseText();
  // After the quitting notice nothing is shown or saved: the dialog is gone,
  // and the check stays due for the next start.
  if (quitNoticed) {
    verboseCheck = false;
    return;
  }

  if (body.size() < kShortestAnswer) {
    if (verboseCheck) {
      hdi::core::showAlert(std::string("Software update check for ") + maker::kProductName +
                           " plugin failed. Please check " + maker::kWebDomain +
                           " web site for a product update, then contact " + maker::kSupportEmail +
                           " if this problem persists.");
    }
    verboseCheck = false;
    return;
  }

  // Kept on purpose, as the product does: an answer without a leading number reads as version 0,
  // so a verbose check reports it as up to date.
  const double newest = leadingNumber(body).value_or(0.0);
  if (newest > maker::kInstalledVersion) {
    messageLabel.setText("An update to version " + body + " for " + maker::kProductName +
                         " plugin is available.");
  } else if (verboseCheck) {
    messageLabel.setText(std::string("Your ") + maker::kProductName + " plugin is up to date.");
  } else {
    return;
  }

  frequencyField.setText(frequencyText);
  autoCheckBox.setState(autoCheck ? hdi::core::CheckStateOn : hdi::core::CheckStateOff);
  if (autoCheck) {
    frequencyField.focus();
  } else {
    frequencyField.returnFocusToHost();
  }
  updateDialog.showModal();
  computeNextCheck();
  checkDue = false;
  verboseCheck = false;
}

void kzBasePrefs::onUpdateError() {
  const std::unique_ptr<hdi::core::InternetGET> finished(pendingRequest);
  pendingRequest = nullptr;
  if (quitNoticed) return;
  const std::string message = std::string("Unable to establish internet connection to check for ") +
                              maker::kProductName + " plugin update: " + finished->errorText();
  // Kept on purpose, as the product does: the alert shows only for this failure text, which the
  // kit never produces, so a failed check stays silent.
  if (verboseCheck && message.find("Internet appears to be offline.") != std::string::npos) {
    hdi::core::showAlert(message);
  }
}

}  // namespace kz
