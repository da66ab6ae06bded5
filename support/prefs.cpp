#include "support/prefs.hpp"

namespace kz {

kzBasePrefs::kzBasePrefs()
    : pendingRequest(nullptr),
      checkFrequencyDays(7),
      checkDue(true),
      autoCheck(true),
      prefsFileIsNew(false),
      verboseCheck(false) {}

kzBasePrefs::~kzBasePrefs() = default;

kzPrefs::~kzPrefs() = default;

// The settings file, the welcome notice and the update check arrive with the
// preferences store; until then the defaults above stand.
void kzBasePrefs::resetToDefaults() {}
void kzBasePrefs::load() {}
void kzBasePrefs::postStartup() {}
void kzBasePrefs::preShutdown() {}
void kzBasePrefs::shutdown() {}
void kzBasePrefs::readValues() {}
bool kzBasePrefs::writeValues() { return false; }
void kzBasePrefs::reload() {}
void kzBasePrefs::save() {}
bool kzBasePrefs::startupDone(bool) { return true; }
void kzBasePrefs::showWelcome() {}
void kzBasePrefs::computeNextCheck() {}

}  // namespace kz
