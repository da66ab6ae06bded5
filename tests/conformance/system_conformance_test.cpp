// The fake host's system, runtime, browser, keyboard and main-queue suites against the real
// host's: what the host was set to comes back, texts stay valid as promised, bad arguments are
// refused. Left out: the fake without a clock or an app-data folder, and its refused posts
// (faults it injects).
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "abi/hdi_keyboard_suite.h"
#include "abi/hdi_main_queue_suite.h"
#include "abi/hdi_runtime_suite.h"
#include "abi/hdi_system_suite.h"
#include "hosts.hpp"
#include "row_name.hpp"

namespace conformance {
namespace {

// One row of the table: a label and a function that drives a host and returns a transcript.
struct SystemCase {
  const char* name;
  std::string (*play)(Host&);
};

// Prints the row's label for Google Test in place of the struct's bytes.
void PrintTo(const SystemCase& c, std::ostream* os) {
  *os << c.name;
}

class SystemConformance : public testing::TestWithParam<SystemCase> {};

TEST_P(SystemConformance, TheFakeHostAnswersAsTheRealOne) {
  // Fresh hosts for each row, so settings made by one row cannot leak into another.
  EXPECT_EQ(GetParam().play(*makeFakeHost()), GetParam().play(*makeRealHost()));
}

// Looked up again on each call. Several functions use it beside the version 1 system suite or the
// runtime suite.
const HdiSystemSuite2& system2(Host& host) {
  return host.suite<HdiSystemSuite2>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2);
}

// The clock's date, by both versions of the suite; the time of day is the system clock's.
std::string clock(Host& host) {
  // Version 1 of the suite is read beside version 2 to check that both report the date the host
  // was set to.
  const auto& v1 = host.suite<HdiSystemSuite>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION);
  std::ostringstream out;
  // The second date is a leap day.
  for (const char* date : {"2026-12-12", "2000-02-29"}) {
    host.setToday(date);
    std::int64_t first = 0;
    std::int64_t second = 0;
    // Dividing by 86400 keeps only the whole day and drops the time of day, which comes from the
    // system clock and would differ between the two runs. For example, 3 * 86400 + 5 seconds
    // prints as day 3.
    out << date << ": " << said(v1.getTimeNow(&first)) << " day " << first / 86400 << ", "
        << said(system2(host).getTimeNow(&second)) << " day " << second / 86400 << "\n";
  }
  // A null out-pointer must be refused.
  out << "nowhere to put it: " << said(v1.getTimeNow(nullptr)) << "\n";
  return out.str();
}

std::string appData(Host& host) {
  const HdiSystemSuite2& system = system2(host);
  std::ostringstream out;
  // The first folder text is read before the host is set to a second folder.
  host.setAppData("/data/first");
  const char* first = nullptr;
  out << said(system.getLocalAppDataFolder(&first)) << " " << first << "\n";
  host.setAppData("/data/second");
  const char* second = nullptr;
  // The first text is printed again after the change, so the line checks that the host keeps the
  // earlier text readable and does not overwrite it.
  out << said(system.getLocalAppDataFolder(&second)) << " " << second << ", the first still "
      << first << "\n";
  out << "nowhere to put it: " << said(system.getLocalAppDataFolder(nullptr)) << "\n";
  return out.str();
}

std::string versions(Host& host) {
  const auto& runtime = host.suite<HdiRuntimeSuite>(HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION);
  std::ostringstream out;
  // The outputs start at -1, so an output the host never wrote shows as -1.
  std::int32_t a = -1;
  std::int32_t b = -1;
  std::int32_t c = -1;
  // The first line records the defaults before any setter runs.
  out << "host " << said(runtime.getAppVersion(&a, &b, &c)) << " " << a << "." << b << "." << c;
  out << ", os " << said(system2(host).getOsVersion(&a, &b, &c)) << " " << a << "." << b << "." << c
      << "\n";
  host.setHostVersion(17, 1, 2);
  host.setOsVersion(6, 1, 1);
  // The second line records what both getters report after the host is set to 17.1.2 and 6.1.1.
  out << "host " << said(runtime.getAppVersion(&a, &b, &c)) << " " << a << "." << b << "." << c;
  out << ", os " << said(system2(host).getOsVersion(&a, &b, &c)) << " " << a << "." << b << "." << c
      << "\n";
  // Each call leaves out a different one of the three outputs (the first, the last, the middle),
  // so every position's null check is exercised.
  out << "nowhere to put them: " << said(runtime.getAppVersion(nullptr, &b, &c)) << " "
      << said(runtime.getAppVersion(&a, &b, nullptr)) << " "
      << said(system2(host).getOsVersion(&a, nullptr, &c)) << "\n";
  return out.str();
}

std::string network(Host& host) {
  const HdiSystemSuite2& system = system2(host);
  std::ostringstream out;
  const char* trust = nullptr;
  const char* const* resolve = nullptr;
  std::int32_t count = -1;
  // Before any setting the trust path may be null, which is printed as a fixed word so that a null
  // pointer is never streamed.
  out << said(system.getNetworkSettings(&trust, &resolve, &count)) << " trust "
      << (trust != nullptr ? trust : "(the system's)") << ", " << count << " entries\n";
  host.setNetwork("/certs/first.pem", "a.example:443:127.0.0.1");
  out << said(system.getNetworkSettings(&trust, &resolve, &count)) << " trust " << trust << ", "
      << count << " entries: " << resolve[0] << "\n";
  // The pointers from the first answer are kept and printed again after the second setNetwork. The
  // line then shows whether earlier texts stay valid once the host hands out new ones.
  const char* firstTrust = trust;
  const char* const* firstResolve = resolve;
  host.setNetwork("/certs/second.pem", "b.example:443:127.0.0.1:8443");
  out << said(system.getNetworkSettings(&trust, &resolve, &count)) << " trust " << trust << ", "
      << count << " entries: " << resolve[0] << " " << resolve[1] << "; the first still "
      << firstTrust << " " << firstResolve[0] << "\n";
  // Each call leaves out one of the three outputs in turn.
  out << "nowhere to put them: " << said(system.getNetworkSettings(nullptr, &resolve, &count))
      << " " << said(system.getNetworkSettings(&trust, nullptr, &count)) << " "
      << said(system.getNetworkSettings(&trust, &resolve, nullptr)) << "\n";
  return out.str();
}

std::string browser(Host& host) {
  const auto& url = host.suite<HdiUrlSuite>(HDI_URL_SUITE, HDI_URL_SUITE_VERSION);
  std::ostringstream out;
  // Available and then not, with an open tried each time, so the transcript shows whether opening
  // depends on the browser being there.
  for (const bool available : {true, false}) {
    host.setBrowser(available);
    // Starts at 2, which is neither true nor false, so an answer the host never wrote is visible.
    HdiBool answer = 2;
    out << said(url.isBrowserAvailable(&answer)) << " " << int(answer) << ", open "
        << said(url.openUrl("https://www.example.com/")) << "\n";
  }
  out << "nowhere to put it: " << said(url.isBrowserAvailable(nullptr)) << ", no url "
      << said(url.openUrl(nullptr)) << "\n";
  return out.str();
}

std::string modifiers(Host& host) {
  const auto& keyboard =
      host.suite<HdiKeyboardSuite>(HDI_KEYBOARD_SUITE, HDI_KEYBOARD_SUITE_VERSION);
  std::ostringstream out;
  // No modifier, one modifier, two combined, and one of those two alone, so the transcript shows
  // that combined bits are reported together and that a later hold replaces the earlier one.
  for (const std::int32_t held :
       {0, HDI_MODIFIER_SHIFT, HDI_MODIFIER_ALT | HDI_MODIFIER_CTRL, HDI_MODIFIER_CTRL}) {
    host.holdModifiers(held);
    // Starts at -1, so untouched output shows.
    std::int32_t bits = -1;
    out << said(keyboard.getModifierKeys(&bits)) << " " << bits << "\n";
  }
  out << "nowhere to put them: " << said(keyboard.getModifierKeys(nullptr)) << "\n";
  return out.str();
}

// Work that notes its number when it runs, and posts more when asked to.
struct Work {
  // The shared list that every run appends to, in the order the works ran.
  std::vector<int>* ran;
  int number;
  // Needed only when then is set, to post the next work from inside run.
  const HdiMainQueueSuite* queue = nullptr;
  HdiPluginRef plugin = nullptr;
  // Work to post when this one runs; null ends the chain.
  Work* then = nullptr;

  // Used as the main-queue callback, so data must point to a Work that outlives the dispatch.
  static void run(void* data) {
    auto* work = static_cast<Work*>(data);
    work->ran->push_back(work->number);
    if (work->then != nullptr) work->queue->post(work->plugin, &Work::run, work->then);
  }
};

std::string mainQueue(Host& host) {
  const auto& queue =
      host.suite<HdiMainQueueSuite>(HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION);
  const HdiPluginRef self = host.plugin();
  std::vector<int> ran;
  // Only first posts more work: when it runs it posts third. All three are locals, so every
  // dispatch that runs them must happen before this function returns.
  Work third{&ran, 3};
  Work second{&ran, 2};
  Work first{&ran, 1, &queue, self, &third};
  std::ostringstream out;
  out << "posts " << said(queue.post(self, &Work::run, &first)) << " ";
  // second is posted from another thread to check posting off the main thread. The join comes
  // before anything else writes to out, so the stream is never used by two threads at once.
  std::thread worker([&] { out << said(queue.post(self, &Work::run, &second)) << "\n"; });
  worker.join();
  // Posting alone must run nothing, so the count is expected to be 0.
  out << "before the dispatch " << ran.size() << " ran\n";
  // What a piece of work posts waits for the next dispatch.
  out << "dispatched " << host.dispatch();
  // ran lists the works in the order the first dispatch ran them. The two further counts show when
  // the work posted by first runs and whether anything is left after it.
  for (int number : ran) out << " " << number;
  out << ", then " << host.dispatch() << ", then " << host.dispatch() << "\n";
  // Two holds, then three releases, so the last release has no hold to match and the transcript
  // records how the host answers it.
  out << "holds " << said(queue.holdWork(self)) << " " << said(queue.holdWork(self))
      << ", releases " << said(queue.releaseWork(self)) << " " << said(queue.releaseWork(self))
      << " " << said(queue.releaseWork(self)) << "\n";
  // None of these calls may queue work. The closing dispatch count shows whether a refused post
  // left anything behind.
  out << "no function " << said(queue.post(self, nullptr, nullptr)) << ", no plug-in "
      << said(queue.post(nullptr, &Work::run, &second)) << " " << said(queue.holdWork(nullptr))
      << " " << said(queue.releaseWork(nullptr)) << ", dispatched " << host.dispatch() << "\n";
  return out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SystemConformance,
    testing::Values(SystemCase{"ClockDate", clock}, SystemCase{"AppDataFolder", appData},
                    SystemCase{"Versions", versions}, SystemCase{"NetworkSettings", network},
                    SystemCase{"Browser", browser}, SystemCase{"ModifierKeys", modifiers},
                    SystemCase{"MainQueue", mainQueue}),
    test_common::RowName());

}  // namespace
}  // namespace conformance
