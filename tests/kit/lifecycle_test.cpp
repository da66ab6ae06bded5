/*
 * Tests how the kit answers the fake host's lifecycle messages, with the timeline and hookLog
 * recording the order in which host calls and hooks ran. The first startup runs the setup hook,
 * registers four notifiers and runs the startup callback, while a later startup reruns only the
 * callback. The application notifications run the post-startup and pre-shutdown callbacks, and
 * shutdown runs the shutdown callback, then teardown, then drops the plugin object. Messages
 * before the first start, after shutdown, after a failed name lookup, or with unknown callers or
 * selectors are answered HDI_ERR_NONE and do nothing. Exceptions of any type from hooks or
 * callbacks are caught and answered zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "abi/hdi_debug_suite.h"
#include "abi/hdi_message.h"
#include "abi/hdi_notifier_suite.h"
#include "counting_callback.hpp"
#include "hdi/core/menu_item.hpp"
#include "hdi/core/plugin.hpp"
#include "kit_fixture.hpp"
#include "row_name.hpp"

namespace {

using hdi::core::Plugin;
using kit_test::CountingCallback;
using kit_test::hookLog;
using kit_test::KitTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Startup answers this when no plugin name can be obtained; the same number appears in the alert
// text when setup returns false.
constexpr HdiErr kStartupFailed = 1398097477;
// Written once to the debug suite, or to standard error when that suite is missing.
constexpr char kNoNameMessage[] =
    "ERROR: Could not acquire plugin name during startup, which is required! Bailing out.\n";
// A notifier the kit registers but acts on for no callback, as the test of unknown messages
// checks.
constexpr char kDocumentOpened[] = "AI Document Opened Notifier";

// True when every suite the fake host counts has a held count of zero, meaning each acquired suite
// was released; an empty map also gives true.
bool allSuitesReleased(const kit_test::FakeHost& host) {
  for (const auto& [name, held] : host.heldSuites) {
    if (held != 0) {
      return false;
    }
  }
  return true;
}

TEST_F(KitTest, NullCallerOrSelectorIsAnsweredZeroAndReachesNothing) {
  registerProbesOnSetup();
  // A null caller or selector is answered HDI_ERR_NONE: before startup the setup hook must not
  // run, and after startup nothing may reach the timeline.
  EXPECT_EQ(host.send(nullptr, HDI_SELECTOR_STARTUP), HDI_ERR_NONE);
  EXPECT_EQ(host.send(HDI_CALLER_INTERFACE, nullptr), HDI_ERR_NONE);
  EXPECT_EQ(hookLog().setupCalls, 0);

  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  // The timeline is cleared so that only the effects of the messages below are checked.
  host.timeline.clear();
  EXPECT_EQ(host.send(nullptr, HDI_SELECTOR_SHUTDOWN), HDI_ERR_NONE);
  EXPECT_EQ(host.send(HDI_CALLER_INTERFACE, nullptr), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, IsEmpty());
}

TEST_F(KitTest, MessagesBeforeTheFirstStartReachNothing) {
  registerProbesOnSetup();
  // Each kind of message the host might send before any start: shutdown, both application
  // notifications, a menu choice, an access-caller startup and an unknown selector.
  const std::function<HdiErr()> messages[] = {
      [&] { return host.shutdown(); },
      [&] { return host.notify(HDI_NOTIFIER_APP_STARTED); },
      [&] { return host.notify(HDI_NOTIFIER_APP_SHUTDOWN); },
      [&] { return host.choose(reinterpret_cast<HdiMenuItemHandle>(1)); },
      [&] { return host.send(HDI_CALLER_ACCESS, HDI_SELECTOR_STARTUP); },
      [&] { return host.send(HDI_CALLER_INTERFACE, "Reload"); },
  };
  for (const auto& send : messages) {
    EXPECT_EQ(send(), HDI_ERR_NONE);
  }
  EXPECT_EQ(hookLog().setupCalls, 0);
  EXPECT_EQ(hookLog().teardownCalls, 0);
  // No suite acquisitions at all, so the kit touches no host suite until a real startup.
  EXPECT_EQ(host.suiteAcquisitions, 0);
  EXPECT_THAT(host.timeline, IsEmpty());
}

TEST_F(KitTest, FirstStartSetsUpThenRegistersNotifiersThenRunsStartupCallback) {
  registerProbesOnSetup();
  EXPECT_EQ(host.startup(), HDI_ERR_NONE);
  // Setup runs first so that the callbacks it sets exist, then the four notifier registrations,
  // and the startup callback last.
  EXPECT_THAT(host.timeline,
              ElementsAre("setupPlugin", "addNotifier AI Application Started Notifier",
                          "addNotifier AI Application Shutdown Notifier",
                          "addNotifier AI Document Opened Notifier",
                          "addNotifier AI Art Selection Changed Notifier", "startup callback"));
  EXPECT_EQ(hookLog().setupCalls, 1);
  // The setup argument is the Plugin pointer; teardown must later receive the same one.
  EXPECT_NE(hookLog().setupArgument, nullptr);
  EXPECT_THAT(host.debugOutput, IsEmpty());
}

TEST_F(KitTest, LaterStartMessageRunsStartupCallbackAgainWithoutNewSetup) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  host.timeline.clear();
  // A second startup skips both setup and notifier registration.
  EXPECT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, ElementsAre("startup callback"));
  EXPECT_EQ(hookLog().setupCalls, 1);
}

TEST_F(KitTest, PluginObjectStartsWithTheNameTheHostGives) {
  std::string seen;
  // The name the fake host gives is already readable on the Plugin inside setup.
  hookLog().setup = [&](Plugin* plugin) {
    seen = plugin->name();
    return true;
  };
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_EQ(seen, "TolvenradePlugin");
}

TEST_F(KitTest, SetNameKeepsTheNameAndRenamesThePluginWithTheHost) {
  std::string kept;
  hookLog().setup = [&](Plugin* plugin) {
    // setName updates the name the Plugin reports and also renames the plugin with the host.
    plugin->setName("Tolvenrade");
    kept = plugin->name();
    return true;
  };
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_EQ(kept, "Tolvenrade");
  EXPECT_EQ(host.pluginName, "Tolvenrade");
}

// A host response that counts as no name: either an error code, or success with an empty string.
struct NameFailure {
  const char* label;
  HdiErr error;
  const char* name;
};

class NameFailureTest : public KitTest, public testing::WithParamInterface<NameFailure> {};

TEST_P(NameFailureTest, StartAnswersTheErrorWritesTheMessageAndRunsNoHook) {
  registerProbesOnSetup();
  host.pluginNameError = GetParam().error;
  host.pluginName = GetParam().name;

  // A name failure answers kStartupFailed, writes the message once, runs no setup hook, registers
  // no notifiers and releases every acquired suite.
  EXPECT_EQ(host.startup(), kStartupFailed);
  EXPECT_THAT(host.debugOutput, ElementsAre(kNoNameMessage));
  EXPECT_EQ(hookLog().setupCalls, 0);
  EXPECT_THAT(host.notifiers, IsEmpty());
  EXPECT_TRUE(allSuitesReleased(host));
}

TEST_P(NameFailureTest, KitStaysInertAfterwards) {
  registerProbesOnSetup();
  host.pluginNameError = GetParam().error;
  host.pluginName = GetParam().name;
  ASSERT_EQ(host.startup(), kStartupFailed);

  // After a failed start the kit stays inert, so notifications and shutdown run no callbacks and
  // no teardown.
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), HDI_ERR_NONE);
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(postStartupProbe.hits + shutdownProbe.hits, 0);
  EXPECT_EQ(hookLog().teardownCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(HostGivesNoName, NameFailureTest,
                         testing::Values(NameFailure{"HostError", HDI_ERR_NOT_FOUND,
                                                     "TolvenradePlugin"},
                                         NameFailure{"EmptyName", HDI_ERR_NONE, ""}),
                         test_common::RowName());

TEST_F(KitTest, NameFailureGoesToStandardErrorWithoutDebugSuite) {
  // With the debug suite missing, the name failure message goes to standard error instead.
  host.missingSuites.insert(HDI_DEBUG_SUITE);
  host.pluginNameError = HDI_ERR_NOT_FOUND;
  testing::internal::CaptureStderr();
  const HdiErr answer = host.startup();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kNoNameMessage);
  EXPECT_EQ(answer, kStartupFailed);
}

TEST_F(KitTest, FalseSetupIsReportedAsGeneralErrorAndStartupGoesOn) {
  hookLog().setup = [this](Plugin* plugin) {
    plugin->setStartupCallback(startupProbe.callback());
    return false;
  };
  // Setup returning false shows a warning alert carrying the general error number, placed straight
  // after setup in the timeline. Startup then carries on, registering the notifiers and running
  // the startup callback set in setup.
  EXPECT_EQ(host.startup(), HDI_ERR_NONE);
  ASSERT_EQ(host.windows.alerts.size(), 1u);
  EXPECT_EQ(host.windows.alerts[0].title, "Adobe Illustrator");
  EXPECT_EQ(host.windows.alerts[0].text, "General error: 1398097477");
  EXPECT_EQ(host.windows.alerts[0].icon, HDI_ICON_WARNING);
  EXPECT_THAT(host.timeline,
              ElementsAre("setupPlugin", "alert General error: 1398097477",
                          "addNotifier AI Application Started Notifier",
                          "addNotifier AI Application Shutdown Notifier",
                          "addNotifier AI Document Opened Notifier",
                          "addNotifier AI Art Selection Changed Notifier", "startup callback"));
  EXPECT_EQ(startupProbe.hits, 1);
  EXPECT_EQ(host.notifiers.size(), 4u);
}

TEST_F(KitTest, SpAccessAndUnknownMessagesReachNothing) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  host.timeline.clear();
  // After a good startup, access-caller messages, an unknown interface selector, an unrelated
  // caller and the document-opened notification all produce nothing.
  EXPECT_EQ(host.send(HDI_CALLER_ACCESS, HDI_SELECTOR_STARTUP), HDI_ERR_NONE);
  EXPECT_EQ(host.send(HDI_CALLER_ACCESS, HDI_SELECTOR_SHUTDOWN), HDI_ERR_NONE);
  EXPECT_EQ(host.send(HDI_CALLER_INTERFACE, "Reload"), HDI_ERR_NONE);
  EXPECT_EQ(host.send("AI Tool", "AI Go"), HDI_ERR_NONE);
  EXPECT_EQ(host.notify(kDocumentOpened), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, IsEmpty());
  EXPECT_EQ(hookLog().teardownCalls, 0);
}

TEST_F(KitTest, ApplicationNotificationsRunPostStartupAndPreShutdownCallbacks) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  host.timeline.clear();
  // Each application notification runs exactly its one callback.
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), HDI_ERR_NONE);
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_SHUTDOWN), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, ElementsAre("post-startup callback", "pre-shutdown callback"));
}

TEST_F(KitTest, ShutdownRunsShutdownCallbackThenTeardownAndEndsThePluginObject) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  host.timeline.clear();

  // Shutdown runs the shutdown callback, then teardown with the same Plugin pointer that setup
  // got, and all suites end up released.
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, ElementsAre("shutdown callback", "teardownPlugin"));
  EXPECT_EQ(hookLog().teardownArgument, hookLog().setupArgument);
  EXPECT_TRUE(allSuitesReleased(host));

  host.timeline.clear();
  // A second round of messages reaches nothing, showing the plugin object has ended.
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), HDI_ERR_NONE);
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, IsEmpty());
}

TEST_F(KitTest, ShutdownDeletesTheCallbackCopiesAfterTeardown) {
  // The kit keeps its own copies of the four callbacks, since the temporaries are already gone.
  // They stay live through teardown, four above the baseline, and are deleted after it.
  const int before = CountingCallback::live();
  hookLog().setup = [](Plugin* plugin) {
    plugin->setStartupCallback(CountingCallback());
    plugin->setPostStartupCallback(CountingCallback());
    plugin->setPreShutdownCallback(CountingCallback());
    plugin->setShutdownCallback(CountingCallback());
    return true;
  };
  int liveAtTeardown = -1;
  hookLog().teardown = [&](Plugin*) { liveAtTeardown = CountingCallback::live(); };
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_EQ(CountingCallback::live(), before + 4);

  ASSERT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(liveAtTeardown, before + 4);
  EXPECT_EQ(CountingCallback::live(), before);
}

// --- Setters ---

struct SetterCase {
  const char* label;
  // set points to one of the Plugin callback setters; trigger sends the message that runs that
  // callback.
  void (Plugin::*set)(const hdi::core::Callback&);
  std::function<void(kit_test::FakeHost&)> trigger;
};

class SetterTest : public KitTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(SetterTest, SetterReplacesTheHeldCallbackAndDeletesIt) {
  const int before = CountingCallback::live();
  std::vector<std::string> ran;
  int liveAfterSetters = -1;
  hookLog().setup = [&](Plugin* plugin) {
    {
      const CountingCallback first([&] { ran.push_back("first"); });
      const CountingCallback second([&] { ran.push_back("second"); });
      (plugin->*GetParam().set)(first);
      (plugin->*GetParam().set)(second);
    }
    // The local callbacks are destroyed by now, so the count reflects only the copies the Plugin
    // holds.
    liveAfterSetters = CountingCallback::live();
    return true;
  };
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  GetParam().trigger(host);

  // Setting twice keeps one copy, the second, and deletes the first.
  EXPECT_EQ(liveAfterSetters, before + 1);
  EXPECT_THAT(ran, ElementsAre("second"));
}

INSTANTIATE_TEST_SUITE_P(
    EachLifecycleCallback, SetterTest,
    testing::Values(
        SetterCase{"Startup", &Plugin::setStartupCallback, [](kit_test::FakeHost&) {}},
        SetterCase{"PostStartup", &Plugin::setPostStartupCallback,
                   [](kit_test::FakeHost& host) { host.notify(HDI_NOTIFIER_APP_STARTED); }},
        SetterCase{"PreShutdown", &Plugin::setPreShutdownCallback,
                   [](kit_test::FakeHost& host) { host.notify(HDI_NOTIFIER_APP_SHUTDOWN); }},
        SetterCase{"Shutdown", &Plugin::setShutdownCallback,
                   [](kit_test::FakeHost& host) { host.shutdown(); }}),
    test_common::RowName());

// --- Exceptions ---

struct NotAnException {};

// raise throws one kind of value; the rows cover a standard exception, an int and an unrelated
// class, so the kit must catch every kind.
struct Thrower {
  const char* label;
  std::function<void()> raise;
};

class ThrowingTest : public KitTest, public testing::WithParamInterface<Thrower> {
 protected:
  void raise() const { GetParam().raise(); }
};

// A throwing setup ends the start: the startup callback set before the throw never runs, no
// notifiers are registered and nothing is written to debug output.
TEST_P(ThrowingTest, SetupThrowingEndsTheStartBeforeStartupWork) {
  hookLog().setup = [this](Plugin* plugin) -> bool {
    plugin->setStartupCallback(startupProbe.callback());
    raise();
    return true;
  };
  EXPECT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_EQ(startupProbe.hits, 0);
  EXPECT_THAT(host.notifiers, IsEmpty());
  EXPECT_THAT(host.debugOutput, IsEmpty());

  hookLog().setup = nullptr;
  // The plugin object still exists after the failed setup, so a later shutdown runs teardown once.
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(hookLog().teardownCalls, 1);
}

TEST_P(ThrowingTest, StartupCallbackThrowingIsAnsweredZero) {
  registerProbesOnSetup();
  startupProbe.armed = [this] { raise(); };
  // A throwing startup callback is answered zero, and the plugin keeps working: the post-startup
  // callback still runs afterwards.
  EXPECT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_EQ(startupProbe.hits, 1);
  EXPECT_THAT(host.debugOutput, IsEmpty());

  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), HDI_ERR_NONE);
  EXPECT_EQ(postStartupProbe.hits, 1);
}

TEST_P(ThrowingTest, NotificationCallbacksThrowingAreAnsweredZero) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  postStartupProbe.armed = [this] { raise(); };
  preShutdownProbe.armed = [this] { raise(); };
  // Both notification callbacks throw, yet each runs once and each answer is zero.
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), HDI_ERR_NONE);
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_SHUTDOWN), HDI_ERR_NONE);
  EXPECT_EQ(postStartupProbe.hits, 1);
  EXPECT_EQ(preShutdownProbe.hits, 1);
  EXPECT_THAT(host.debugOutput, IsEmpty());
}

TEST_P(ThrowingTest, ShutdownCallbackThrowingSkipsTeardownAndKeepsThePlugin) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  shutdownProbe.armed = [this] { raise(); };
  // A throwing shutdown callback skips teardown and keeps the plugin live, so notifications still
  // reach their callbacks.
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(hookLog().teardownCalls, 0);

  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), HDI_ERR_NONE);
  EXPECT_EQ(postStartupProbe.hits, 1);

  shutdownProbe.armed = nullptr;
  // Once the throw is disarmed, a later shutdown runs teardown.
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(hookLog().teardownCalls, 1);
}

TEST_P(ThrowingTest, TeardownThrowingLeavesThePluginObjectAndItsCallbacks) {
  const int before = CountingCallback::live();
  hookLog().setup = [](Plugin* plugin) {
    plugin->setShutdownCallback(CountingCallback());
    return true;
  };
  hookLog().teardown = [this](Plugin*) { raise(); };
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  // A throwing teardown leaves the plugin and its shutdown callback copy alive, one instance above
  // the baseline; a second shutdown without the throw deletes it.
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(CountingCallback::live(), before + 1);

  hookLog().teardown = nullptr;
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_EQ(CountingCallback::live(), before);
}

TEST_P(ThrowingTest, MenuCallbackThrowingIsAnsweredZeroAndTheItemStaysUsable) {
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  int calls = 0;
  const hdi::core::MenuItem item(hdi::core::HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                                 CountingCallback([&] {
                                   ++calls;
                                   raise();
                                 }));
  // The item is chosen by the name the fake host gives it; both throwing calls are answered zero,
  // showing the item stays registered.
  EXPECT_EQ(host.choose("Objects Paths Popup Add Arrowhead"), HDI_ERR_NONE);
  EXPECT_EQ(host.choose("Objects Paths Popup Add Arrowhead"), HDI_ERR_NONE);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(host.debugOutput, IsEmpty());
}

// Three kinds of thrown value, each named by its label.
INSTANTIATE_TEST_SUITE_P(AnyType, ThrowingTest,
                         testing::Values(Thrower{"StdException",
                                                 [] { throw std::runtime_error("failed"); }},
                                         Thrower{"Int", [] { throw 42; }},
                                         Thrower{"OtherClass", [] { throw NotAnException{}; }}),
                         test_common::RowName());

}  // namespace
