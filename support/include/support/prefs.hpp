// The maker's preferences object: settings file, welcome notice, and the
// state of the update check and its dialog.
#pragma once

#include <cstdint>
#include <string>

#include "hdi/core/checkbox.hpp"
#include "hdi/core/label.hpp"
#include "hdi/core/modal_dialog.hpp"
#include "hdi/core/preferences.hpp"
#include "hdi/core/text_field.hpp"

namespace hdi::core {
class InternetGET;
}

namespace kz {

class kzBasePrefs {
 public:
  kzBasePrefs();
  kzBasePrefs(const kzBasePrefs&) = delete;
  kzBasePrefs& operator=(const kzBasePrefs&) = delete;

  // The order of these operations is the object's published layout.
  virtual ~kzBasePrefs();
  virtual void resetToDefaults();
  virtual void load();
  virtual void postStartup();
  virtual void preShutdown();
  virtual void shutdown();
  virtual void readValues();
  virtual bool writeValues();
  virtual bool reload();
  virtual bool save();
  virtual bool startupDone(bool done);
  virtual void showWelcome();

  void computeNextCheck();

  // The update dialog and check (update_dialog.cpp, update_check.cpp,
  // update_choices.cpp).
  void buildUpdateDialog();
  void onAutoCheckToggled();
  void onFrequencyCommitted();
  void onFrequencyEdited();
  void checkForUpdate(bool verbose);
  void onUpdateResponse();
  void onUpdateError();
  void onNotNow();
  void onGetUpdate();

  hdi::core::InternetGET* pendingRequest;
  hdi::core::StringPref vCheckDuePref;
  hdi::core::NumberPref vCheckFreqPref;
  hdi::core::BoolPref autoVCheckPref;
  hdi::core::Preferences preferences;
  std::string prefsFilePath;
  std::int32_t checkFrequencyDays;
  bool checkDue;
  bool autoCheck;
  std::string nextCheckDate;
  hdi::core::ModalDialog updateDialog;
  std::string frequencyText;
  hdi::core::TextField frequencyField;
  hdi::core::Label messageLabel;
  hdi::core::Checkbox autoCheckBox;
  bool prefsFileIsNew;
  bool verboseCheck;
  // The application's quitting notice has come: an answer from now on
  // changes nothing, so that the next start checks again.
  bool quitNoticed;
};

// A number as text in fixed notation without decimals (halves away from zero).
std::string numberToText(double value);

// "Update checks to this version of ... are recommended at least every ... days."
std::string recommendedFrequencyText();

class kzPrefs : public kzBasePrefs {
 public:
  kzPrefs() = default;
  ~kzPrefs() override;
};

}  // namespace kz
