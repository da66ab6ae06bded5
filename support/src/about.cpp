#include "support/about.hpp"

#include "hdi/core/alert.hpp"
#include "hdi/core/host_app.hpp"
#include "support/maker.hpp"
#include "support/prefs.hpp"

namespace kz {

About::About() : prefs(nullptr) {}

// Releases the handles only: the menu entries were removed at shutdown.
About::~About() = default;

void About::showAbout() {
  aboutDialog.showModal();
}

void About::onWebSite() {
  hdi::core::HostApp::instance()->openUrl(std::string("http://") + maker::kWebHost);
}

void About::onAcknowledgements() {
  const std::string attribution =
      std::string("This product was built using Hot Door CORE \n(") + maker::kKitMakerAddress + ")";
  hdi::core::showAlert(replaceAll(attribution, "\n", "; "));
  acknowledgementsButton.returnFocusToHost();
}

void About::onCloseAbout() {
  aboutDialog.dismiss();
}

void About::onCheckForUpdates() {
  aboutDialog.dismiss();
  prefs->checkForUpdate(/*verbose=*/true);
}

std::string replaceAll(std::string text, std::string pattern, std::string replacement) {
  // An empty pattern would match everywhere; nothing asks for that.
  if (pattern.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(pattern, at)) != std::string::npos) {
    text.replace(at, pattern.size(), replacement);
    at += replacement.size();
  }
  return text;
}

}  // namespace kz
