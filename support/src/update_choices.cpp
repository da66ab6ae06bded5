// The update dialog's two buttons: store the user's settings, close the
// dialog, and for "Get Update" open the download in the browser.
#include <cmath>
#include <cstdint>
#include <limits>

#include "hdi/core/alert.hpp"
#include "hdi/core/host_app.hpp"
#include "support/maker.hpp"
#include "support/prefs.hpp"
#include "support/version_number.hpp"

namespace kz {
namespace {

// The whole part of a number as a 32-bit integer; what does not fit becomes
// the smallest one, which the next-check computation raises to one day.
std::int32_t wholeDays(double days) {
  const double whole = std::trunc(days);
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(whole);
}

std::string downloadLink() {
  hdi::core::HostApp* app = hdi::core::HostApp::instance();
  // https: a plain-HTTP download of code could be replaced on the way.
  return std::string("https://") + maker::kWebHost + "/software/" + "plugins/" + "win/" +
         maker::kProductName + "16-" + numberToText(static_cast<double>(app->hostMajorVersion())) +
         "x" + numberToText(static_cast<double>(app->platformBits())) + ".zip";
}

// The days in the frequency field; warns above a week.
void readFrequency(kzBasePrefs& prefs) {
  const std::optional<double> days = leadingNumber(prefs.frequencyField.text());
  if (!days) {
    prefs.checkFrequencyDays = maker::kDefaultCheckFrequencyDays;
    return;
  }
  if (*days > maker::kRecommendedCheckFrequencyDays) {
    hdi::core::showAlert(recommendedFrequencyText());
  }
  prefs.checkFrequencyDays = wholeDays(*days);
}

}  // namespace

// Kept on purpose, as the product does: the next check is computed and the file saved more than
// once; the result is the same as saving once.
void kzBasePrefs::onNotNow() {
  readFrequency(*this);
  computeNextCheck();
  autoCheck = autoCheckBox.state() == hdi::core::CheckStateOn;
  computeNextCheck();
  writeValues();
  save();
  updateDialog.dismiss();
}

void kzBasePrefs::onGetUpdate() {
  readFrequency(*this);
  computeNextCheck();
  autoCheck = autoCheckBox.state() == hdi::core::CheckStateOn;
  updateDialog.dismiss();
  save();
  hdi::core::HostApp::instance()->openUrl(downloadLink());
}

}  // namespace kz
