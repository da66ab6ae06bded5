// The update dialog: its widgets, the check box and the frequency field.
#include <cmath>
#include <cstdio>

#include "hdi/core/alert.hpp"
#include "hdi/core/button.hpp"
#include "hdi/core/callback.hpp"
#include "hdi/core/geometry.hpp"
#include "support/maker.hpp"
#include "support/prefs.hpp"

namespace kz {

// Rounds to a whole number and prints it with no decimals, e.g. 6.5 gives "7" and -2.5 gives "-3";
// the dialog uses it to show the stored frequency in the field.
std::string numberToText(double value) {
  // std::round goes half away from zero, as the field has always shown.
  double rounded = std::round(value);
  if (rounded == 0) rounded = 0;  // no "-0" for small negative values
  // 400 bytes hold any finite double printed with %.0f: the largest has 309 digits, plus a sign
  // and the terminator.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", rounded);
  return text;
}

// The alert text shared by readFrequency's warning above the recommended days and the alert shown
// when automatic checks are turned off.
std::string recommendedFrequencyText() {
  return std::string("Update checks to this version of ") + maker::kProductName +
         " are recommended at least every " +
         std::to_string(maker::kRecommendedCheckFrequencyDays) + " days.";
}

// Lays out the dialog from the current autoCheck and checkFrequencyDays, so those must be loaded
// first. One callback object serves every widget, and its action is reassigned just before each
// registration, so each set call goes with the action written on the line above it.
void kzBasePrefs::buildUpdateDialog() {
  using namespace hdi::core;
  const std::string title = std::string("Update ") + maker::kProductName;
  updateDialog = ModalDialog(title, Size(320, 150));
  __Callback<kzBasePrefs> callback(this, &kzBasePrefs::onAutoCheckToggled);

  messageLabel =
      Label(Point(20, 20),
            std::string("An update to ") + maker::kProductName + " plugin is available.", 270);
  messageLabel.setHeight(36);
  messageLabel.setBold(true);
  updateDialog.addWidget(messageLabel);

  autoCheckBox = Checkbox(Point(20, 76), "Check for updates every", 165,
                          autoCheck ? CheckStateOn : CheckStateOff);
  autoCheckBox.setClickCallback(callback);
  updateDialog.addWidget(autoCheckBox);

  // frequencyText keeps the last accepted text, which onFrequencyEdited puts back when a keystroke
  // is refused.
  frequencyText = numberToText(static_cast<double>(checkFrequencyDays));
  frequencyField = TextField(Point(184, 74), frequencyText, 40);
  frequencyField.setTextAlignment(TextAlignCenter);
  frequencyField.setEnabled(autoCheck);
  callback.action = &kzBasePrefs::onFrequencyCommitted;
  frequencyField.setValueChangedCallback(callback);
  callback.action = &kzBasePrefs::onFrequencyEdited;
  frequencyField.setValueChangingCallback(callback);
  updateDialog.addWidget(frequencyField);

  const Point fieldCorner = frequencyField.frame().topRight();
  Label days(Point(fieldCorner.x + 4, 76), "days", 36);
  updateDialog.addWidget(days);

  Button notNow(Point(20, 108), "Not Now", 135);
  callback.action = &kzBasePrefs::onNotNow;
  notNow.setClickCallback(callback);
  notNow.setRole(ButtonRoleCancel);
  updateDialog.addWidget(notNow);

  Button getUpdate(Point(165, 108), "Get Update", 135);
  callback.action = &kzBasePrefs::onGetUpdate;
  getUpdate.setClickCallback(callback);
  getUpdate.setRole(ButtonRoleDefault);
  updateDialog.addWidget(getUpdate);
}

void kzBasePrefs::onAutoCheckToggled() {
  // Turning checks on enables the field and moves focus into it; turning them off disables the
  // field, hands focus back to the host and shows an alert quoting the recommended frequency.
  autoCheck = autoCheckBox.state() == hdi::core::CheckStateOn;
  if (autoCheck) {
    frequencyField.setEnabled(true);
    frequencyField.focus();
    return;
  }
  frequencyField.setEnabled(false);
  frequencyField.returnFocusToHost();
  hdi::core::showAlert(std::string("Are you sure you want to disable this? ") +
                       recommendedFrequencyText());
}

void kzBasePrefs::onFrequencyCommitted() {
  frequencyField.returnFocusToHost();
}

// Each edit is judged by the key that made it, never by the whole text.
void kzBasePrefs::onFrequencyEdited() {
  const std::string typed = frequencyField.lastTypedText();
  bool accept = false;
  if (!typed.empty()) {
    const auto first = static_cast<unsigned char>(typed[0]);
    // 127 is Ctrl+Backspace; 239 leads the UTF-8 of U+F000..U+FFFF, full-width digits among them.
    accept = (first >= '0' && first <= '9') || first == 127 || first == 239;
  }
  // A digit keystroke copies the whole field text into frequencyText, while a letter, or an edit
  // with no typed text, puts the previous accepted text back.
  if (accept) {
    frequencyText = frequencyField.text();
  } else {
    frequencyField.setText(frequencyText);
  }
}

}  // namespace kz
