/*
 * Builds the two hosts a conformance table runs on, behind one interface. Fake sets fields of a
 * kit_test::FakeHost directly. Real builds a host::Host over its own transcript and output
 * streams, loads a plug-in from EMPTY_PLUGIN_PATH and gives it a new document. A table's user
 * actions are queued with whenShown and taken first in, first out as windows show. In Fake, both
 * window sessions and alerts take them through nextStep. In Real, the windows layer asks the Steps
 * object for its next input.
 */
#include "hosts.hpp"

#include <deque>
#include <sstream>
#include <utility>

#include "fake_host.hpp"
#include "host/app/host.hpp"
#include "host/suites/suites.hpp"
#include "host/windows/modal_input.hpp"

namespace conformance {
namespace {

class Fake final : public Host {
 public:
  // The fake begins with a main queue available and its clock at 0 seconds. Each alert it shows
  // takes the next queued step, just as a dialog's session does.
  Fake() {
    host_.mainQueueAvailable = true;
    host_.clockSeconds = 0;
    host_.windows.duringAlert = [this](const kit_test::FakeAlert&) { nextStep(); };
  }

  const HdiBasicSuite& basic() const override { return kit_test::FakeHost::basicSuite(); }
  HdiPluginRef plugin() const override { return kit_test::FakeHost::plugin(); }

  void setToday(const std::string& date) override {
    // As the real host: the set date at the time of day of the system clock.
    host_.clockSeconds = dayNumber(date) * 86400 + 12 * 3600;
  }
  void setAppData(const std::string& folder) override { host_.appDataFolder = folder; }
  void setHostVersion(std::int32_t major, std::int32_t minor, std::int32_t revision) override {
    host_.appVersion[0] = major;
    host_.appVersion[1] = minor;
    host_.appVersion[2] = revision;
  }
  void setOsVersion(std::int32_t major, std::int32_t minor, std::int32_t servicePack) override {
    host_.osVersion[0] = major;
    host_.osVersion[1] = minor;
    host_.osVersion[2] = servicePack;
  }
  void setBrowser(bool available) override { host_.browserAvailable = available; }
  void setNetwork(const std::string& trustFile, const std::string& resolve) override {
    host_.trustFile = trustFile;
    host_.resolve.push_back(resolve);
  }
  void holdModifiers(std::int32_t bits) override { host_.modifierKeys = bits; }
  void closeDocument() override { host_.documentOpen = false; }
  int dispatch() override { return host_.mainQueue.dispatch(); }

  void whenShown(std::function<void()> step) override {
    steps_.push_back(std::move(step));
    // Each call adds one step and one session, and the session only takes the front step. An alert
    // shown in between takes a step without adding a session, so the order in which windows show
    // decides which step runs where.
    host_.windows.sessions.push_back([this] { nextStep(); });
  }
  void click(HdiControlHandle control) override { host_.windows.click(control); }
  void type(const std::string& utf8) override { host_.windows.type(utf8); }
  void press(std::int32_t key, std::int32_t modifiers) override {
    host_.windows.pressKey(key, modifiers);
  }
  void dismissAlert() override {}
  void setClipboard(const std::string& text) override { host_.windows.clipboard = text; }
  std::string clipboard() override { return host_.windows.clipboard; }

 private:
  // The date must be laid out as YYYY-MM-DD, since the year, month and day are cut at fixed
  // offsets, and std::stoi throws on a part without digits. The result counts days from
  // 1970-01-01. For example, "1970-01-02" gives day 1, and setToday turns that into 1 * 86400 +
  // 43200 = 129600 seconds.
  static std::int64_t dayNumber(const std::string& date) {
    const std::chrono::year_month_day ymd{std::chrono::year(std::stoi(date.substr(0, 4))),
                                          std::chrono::month(std::stoul(date.substr(5, 2))),
                                          std::chrono::day(std::stoul(date.substr(8, 2)))};
    return std::chrono::sys_days(ymd).time_since_epoch().count();
  }
  void nextStep() {
    // A window's session may come after alerts queued before it: sessions and alerts share the
    // steps in the order the windows show.
    if (steps_.empty()) {
      // The test is marked failed but goes on, and the window that asked is left without input.
      ADD_FAILURE() << "a window showed without a step of the table";
      return;
    }
    // The step is popped before it runs. If the step makes another window show, the nested
    // nextStep then takes the following step instead of this one again.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }

  kit_test::FakeHost host_;
  std::deque<std::function<void()>> steps_;
};

// The real host's windows call next whenever they need user input. When the table has run out,
// next answers false and gives the reason, so it ends in a failure rather than running nothing.
class Steps final : public host::windows::ModalInput {
 public:
  std::deque<std::function<void()>> steps;
  bool next(std::string& reason) override {
    if (steps.empty()) {
      reason = "the table has no more steps";
      return false;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
  }
};

class Real final : public Host {
 public:
  Real() {
    // Every real host gets a new document. closeDocument replaces it with none.
    plugin_ = host_.load(EMPTY_PLUGIN_PATH).ref();
    host_.documents().replace(std::make_unique<host::Document>());
    // steps_ is already constructed here, because members are built before the constructor body
    // runs.
    host_.windows().setInput(&steps_, "the table has no more steps");
  }
  // The windows stop pointing at steps_ before the members are destroyed, and steps_, as the last
  // member declared, is destroyed first.
  ~Real() override { host_.windows().setInput(nullptr, "no input"); }

  const HdiBasicSuite& basic() const override { return host::basicSuite(); }
  HdiPluginRef plugin() const override { return plugin_; }

  void setToday(const std::string& date) override { host_.environment().setToday(date); }
  void setAppData(const std::string& folder) override { host_.environment().setAppData(folder); }
  void setHostVersion(std::int32_t major, std::int32_t minor, std::int32_t revision) override {
    host_.platform().setHostVersion({major, minor, revision});
  }
  void setOsVersion(std::int32_t major, std::int32_t minor, std::int32_t servicePack) override {
    host_.platform().setOsVersion({major, minor, servicePack});
  }
  void setBrowser(bool available) override { host_.platform().setBrowserAvailable(available); }
  void setNetwork(const std::string& trustFile, const std::string& resolve) override {
    host_.platform().setTrustFile(trustFile);
    host_.platform().addResolveEntry(resolve);
  }
  void holdModifiers(std::int32_t bits) override { host_.keyboard().setModifiers(bits); }
  void closeDocument() override { host_.documents().replace(nullptr); }
  int dispatch() override { return static_cast<int>(host_.queue().dispatchPending()); }

  void whenShown(std::function<void()> step) override { steps_.steps.push_back(std::move(step)); }
  void click(HdiControlHandle control) override {
    // The handle must name a control the real windows know, because the lookup's result is
    // dereferenced without a check.
    host_.windows().click(*host_.windows().findControl(control));
  }
  void type(const std::string& utf8) override { host_.windows().type(utf8); }
  void press(std::int32_t key, std::int32_t modifiers) override {
    host_.windows().press({key, modifiers, "key"});
  }
  void dismissAlert() override { host_.windows().dismissAlert(); }
  void setClipboard(const std::string& text) override { host_.windows().setClipboard(text); }
  std::string clipboard() override { return host_.windows().clipboard(); }

 private:
  host::Transcript transcript_;
  std::ostringstream out_;
  std::ostringstream err_;
  // host_ is built from transcript_, out_ and err_, which are declared above it and so exist
  // before it does.
  host::Host host_{transcript_, out_, err_, host::basicSuite()};
  HdiPluginRef plugin_ = nullptr;
  Steps steps_;
};

}  // namespace

std::unique_ptr<Host> makeFakeHost() {
  return std::make_unique<Fake>();
}

std::unique_ptr<Host> makeRealHost() {
  return std::make_unique<Real>();
}

}  // namespace conformance
