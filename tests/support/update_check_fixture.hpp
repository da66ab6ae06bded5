// An update check against the test's server, started at post-startup or by
// the user from the About box.
#pragma once

#include "support_fixture.hpp"

namespace support_test {

enum class Started { Automatically, ByTheUser };

// A table row's name for it.
inline const char* rowName(Started started) {
  return started == Started::Automatically ? "Automatic" : "ByTheUser";
}

inline constexpr char kCheckDay[] = "2017-12-28";
inline constexpr char kNextWeek[] = "2018-01-04";
inline constexpr char kTomorrow[] = "2017-12-29";

class UpdateCheckTest : public SupportTest {
 protected:
  // The stored next check is today for an automatic check, tomorrow for one by the user, so
  // that only the check of the test's kind runs.
  void prepare(Started started, const char* body, int status = 200, bool trusted = true) {
    started_ = started;
    server.answer(body, status);
    server.connect(host, folder.path(), trusted);
    writeBytes(prefsFile(), prefsFileText(0, "true", storedDue(), "7"));
  }
  const char* storedDue() const {
    return started_ == Started::Automatically ? kCheckDay : kTomorrow;
  }

  // Starts the plug-in and the check, then hands the outcome over. An update dialog that shows
  // runs the session queued by the test after this call's own.
  void check() {
    startFully();
    if (started_ == Started::ByTheUser) chooseCheckForUpdates();
    ASSERT_TRUE(host.mainQueue.waitIdle());
  }
  // The About box, and its "Check for updates" clicked.
  void chooseCheckForUpdates() {
    host.windows.sessions.push_front([this] {
      windows().click(windows().controlOf(shownWindow(), HDI_CONTROL_BUTTON, "Check for updates"));
    });
    ASSERT_EQ(host.choose(kAboutItem), 0);
  }

  // Reads the dialog's message, then acts as given (Escape when nothing is given).
  void whenDialogShown(std::function<void()> act = {}) {
    whenShown([this, act] {
      messages.push_back(control(shownWindow(), 0).text());
      if (act) {
        act();
      } else {
        windows().pressKey(HDI_KEY_ESCAPE);
      }
    });
  }

  UpdateServer server;
  std::vector<std::string> messages;

 private:
  Started started_ = Started::Automatically;
};

}  // namespace support_test
