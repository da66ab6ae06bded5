// The plug-in started in the in-process host with a clock and an app-data
// folder of the test's, and an update server on 127.0.0.1 when a test needs one.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "abi/hdi_notifier_suite.h"
#include "abi/hdi_window_suite.h"
#include "fake_host.hpp"
#include "test_certificate.hpp"
#include "test_server.hpp"

namespace support_test {

namespace fs = std::filesystem;

inline constexpr char kMakerHost[] = "www.kezmoor.example";
inline constexpr char kAboutGroup[] = "About About Kezmoor Plugins";
inline constexpr char kAboutItem[] = "About About Kezmoor Plugins Tolvenrade...";
inline constexpr char kUpdateTitle[] = "Update Tolvenrade";
inline constexpr char kAboutTitle[] = "About Tolvenrade";
inline constexpr char kWelcome[] = "Welcome to the Tolvenrade plugin!";
inline constexpr char kUpToDate[] = "Your Tolvenrade plugin is up to date.";
inline constexpr char kFrequencyWarning[] =
    "Update checks to this version of Tolvenrade are recommended at least every 7 days.";

// Seconds since the epoch at noon UTC of that day.
inline int64_t noonOf(std::chrono::year_month_day day) {
  return std::chrono::sys_seconds(std::chrono::sys_days(day)).time_since_epoch().count() + 43200;
}

inline std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The file as the store writes it: tabs, CR CR LF line ends, none after the last brace.
inline std::string prefsFileText(int saveCount, const std::string& autoCheck,
                                 const std::string& due, const std::string& frequency) {
  const std::string end = "\r\r\n";
  return "{" + end + "\t\"Prefs\":" + end + "\t{" + end +
         "\t\t\"SaveCount\":" + std::to_string(saveCount) + "," + end + "\t\t\"__vn\":0," + end +
         "\t\t\"__vs\":\"\"," + end + "\t\t\"autoVCheck\":" + autoCheck + "," + end +
         "\t\t\"vCheckDue\":\"" + due + "\"," + end + "\t\t\"vCheckFreq\":" + frequency + end +
         "\t}" + end + "}";
}

// An HTTPS server on 127.0.0.1 that the host's network settings make the
// maker's host, answering the version check with the body of the test's.
class UpdateServer {
 public:
  UpdateServer() {
    server_.routes().Get("/check/currentversion.php",
                         [this](const httplib::Request&, httplib::Response& response) {
                           if (gated_) {
                             server_.gate().arrive();
                             server_.gate().waitOpen();
                           }
                           std::lock_guard lock(mutex_);
                           response.status = status_;
                           response.set_content(body_, "text/plain");
                         });
    server_.start();
  }

  void answer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  // Requests wait at the server until the gate opens.
  void holdRequests() { gated_ = true; }
  kit_web_test::Gate& gate() { return server_.gate(); }
  std::vector<kit_web_test::SeenRequest> seen() const { return server_.seen(); }

  // The host trusts the server's certificate (or another one) and sends the maker's host to it.
  void connect(kit_test::FakeHost& host, const fs::path& folder, bool trusted = true) {
    const fs::path pem = folder / "trust.pem";
    if (trusted) {
      certificate_.writePem(pem);
    } else {
      kit_web_test::TestCertificate(kMakerHost).writePem(pem);
    }
    host.trustFile = pem.string();
    host.resolve = {std::string(kMakerHost) + ":443:127.0.0.1:" + std::to_string(server_.port())};
    host.mainQueueAvailable = true;
  }

 private:
  kit_web_test::TestCertificate certificate_{kMakerHost};
  kit_web_test::TestServer server_{&certificate_};
  std::mutex mutex_;
  std::string body_ = "16.02";
  int status_ = 200;
  std::atomic<bool> gated_ = false;
};

class SupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(appData());
    host.appDataFolder = appData().string();
    today(std::chrono::year(2017) / 12 / 28);
  }
  void TearDown() override { finish(); }

  void today(std::chrono::year_month_day day) { host.clockSeconds = noonOf(day); }
  fs::path appData() const { return fs::path(folder.path()) / "appdata"; }
  fs::path makerFolder() const { return appData() / "Kezmoor"; }
  fs::path prefsFile() const { return makerFolder() / "Tolvenrade 16" / "Preferences"; }

  // A file of an earlier run, not due before tomorrow: no welcome, no automatic check.
  void earlierRun() { writeBytes(prefsFile(), prefsFileText(0, "true", "2017-12-29", "7")); }

  void start() { ASSERT_EQ(host.startup(), 0); }
  void postStartup() { ASSERT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), 0); }
  void startFully() {
    start();
    postStartup();
  }
  void preShutdown() { host.notify(HDI_NOTIFIER_APP_SHUTDOWN); }
  void finish() {
    if (finished_) return;
    finished_ = true;
    preShutdown();
    host.shutdown();
  }

  // The user's next time in a modal window or dialog.
  void whenShown(std::function<void()> session) {
    host.windows.sessions.push_back(std::move(session));
  }
  kit_test::FakeWindowSystem& windows() { return host.windows; }
  HdiWindowHandle shownWindow() { return host.windows.innermost(); }
  const kit_test::FakeControl& control(HdiWindowHandle window, std::size_t index) {
    return host.windows.control(host.windows.controlAt(window, index));
  }
  std::vector<std::string> alertTexts() const {
    std::vector<std::string> texts;
    for (const kit_test::FakeAlert& alert : host.windows.alerts) texts.push_back(alert.text);
    return texts;
  }
  int timesShown(const std::string& title) {
    int shown = 0;
    for (const kit_test::FakeWindow& window : host.windows.windows) {
      if (window.title == title) shown += window.timesShown;
    }
    return shown;
  }

  kit_web_test::TempFolder folder;
  kit_test::FakeHost host;

 private:
  bool finished_ = false;
};

}  // namespace support_test
