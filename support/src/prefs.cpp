#include "support/prefs.hpp"

#include "hdi/core/alert.hpp"
#include "hdi/core/date.hpp"
#include "hdi/core/duration.hpp"
#include "hdi/core/file_system.hpp"
#include "hdi/core/internet_get.hpp"
#include "support/maker.hpp"

#include <memory>

namespace kz {
namespace {

constexpr const char* kDatePattern = "Y-m-d";

std::string todayText() {
  return hdi::core::Date::today().format(kDatePattern);
}

}  // namespace

kzBasePrefs::kzBasePrefs()
    : pendingRequest(nullptr),
      checkFrequencyDays(maker::kDefaultCheckFrequencyDays),
      checkDue(true),
      autoCheck(true),
      prefsFileIsNew(false),
      verboseCheck(false),
      quitNoticed(false) {}

// Nothing is saved here: the last save is the one at pre-shutdown. A request
// still pending is released, so that its outcome can never reach this object;
// the kit gives the outcome up.
kzBasePrefs::~kzBasePrefs() {
  std::unique_ptr<hdi::core::InternetGET> pending(pendingRequest);
}

kzPrefs::~kzPrefs() = default;

void kzBasePrefs::resetToDefaults() {
  checkFrequencyDays = maker::kDefaultCheckFrequencyDays;
  nextCheckDate = todayText();
  checkDue = hdi::core::Date::today().isOnOrAfter(hdi::core::Date(nextCheckDate));
  verboseCheck = false;
}

void kzBasePrefs::load() {
  prefsFileIsNew = false;
  prefsFilePath = hdi::core::localAppDataPath(maker::kMakerName, /*create=*/true);
  if (!hdi::core::pathExists(prefsFilePath)) return;

  prefsFilePath += std::string("\\") + maker::kPreferencesFolder;
  // The kit keeps the owner's rights of the mode alone.
  if (!hdi::core::pathExists(prefsFilePath)) hdi::core::makeDirectory(prefsFilePath, 0777);
  if (!hdi::core::pathExists(prefsFilePath)) return;

  prefsFilePath += "\\Preferences";
  prefsFileIsNew = !hdi::core::pathExists(prefsFilePath);
  if (!hdi::core::Preferences::openFile(prefsFilePath, preferences)) return;

  // The welcome comes before the values are read and the file is first written.
  if (prefsFileIsNew) showWelcome();
  readValues();
  save();
}

void kzBasePrefs::preShutdown() {
  quitNoticed = true;
  save();
  updateDialog.destroyWindow();
}

// Kept on purpose, empty: the hook is part of the object's published layout.
void kzBasePrefs::shutdown() {}

void kzBasePrefs::readValues() {
  const std::string today = todayText();
  preferences.stringEntry("vCheckDue", today, vCheckDuePref);
  nextCheckDate = vCheckDuePref.value();
  preferences.numberEntry("vCheckFreq", maker::kDefaultCheckFrequencyDays, vCheckFreqPref);
  // The low 32 bits; the range is limited only when the next check is computed.
  checkFrequencyDays = static_cast<std::int32_t>(vCheckFreqPref.intValue());
  preferences.boolEntry("autoVCheck", /*defaultValue=*/true, autoVCheckPref);
  autoCheck = autoVCheckPref.value();
  checkDue = hdi::core::Date::today().isOnOrAfter(hdi::core::Date(nextCheckDate));
}

bool kzBasePrefs::writeValues() {
  vCheckDuePref.setValue(nextCheckDate);
  vCheckFreqPref.setIntValue(checkFrequencyDays);
  autoVCheckPref.setValue(autoCheck);
  return preferences.writeFile(prefsFilePath);
}

bool kzBasePrefs::reload() {
  if (preferences.isEmpty()) return hdi::core::Preferences::openFile(prefsFilePath, preferences);
  return preferences.reopenFile(prefsFilePath);
}

bool kzBasePrefs::save() {
  return writeValues();
}

// Kept on purpose: part of the object's published layout, and nothing is left to do.
bool kzBasePrefs::startupDone(bool) {
  return true;
}

void kzBasePrefs::showWelcome() {
  hdi::core::showAlert(std::string("Welcome to the ") + maker::kProductName + " plugin!");
}

void kzBasePrefs::computeNextCheck() {
  hdi::core::Date next = hdi::core::Date::today();
  if (checkFrequencyDays < maker::kMinCheckFrequencyDays)
    checkFrequencyDays = maker::kMinCheckFrequencyDays;
  if (checkFrequencyDays > maker::kMaxCheckFrequencyDays)
    checkFrequencyDays = maker::kMaxCheckFrequencyDays;
  next.addDuration(hdi::core::Duration(checkFrequencyDays));
  nextCheckDate = next.format(kDatePattern);
  checkDue = false;
  save();
}

}  // namespace kz
