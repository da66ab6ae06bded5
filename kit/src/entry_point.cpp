#include "hdi/core/entry_point.hpp"

#include <cstring>

#include "abi/hdi_message.h"
#include "abi/hdi_notifier_suite.h"
#include "known_path.hpp"
#include "lifecycle.hpp"
#include "runtime.hpp"

namespace {

using hdi::core::internal::Lifecycle;

bool same(const char* text, const char* expected) {
  return std::strcmp(text, expected) == 0;
}

HdiErr route(const char* caller, const char* selector, void* message) {
  hdi::core::internal::assertOnMainThread();
  const bool isInterface = same(caller, HDI_CALLER_INTERFACE);
  if (hdi::core::internal::runtime().plugin == nullptr) {
    if (isInterface && same(selector, HDI_SELECTOR_STARTUP)) {
      return Lifecycle::firstStartup(static_cast<const HdiMessageData*>(message));
    }
    return HDI_ERR_NONE;
  }

  if (isInterface) {
    if (same(selector, HDI_SELECTOR_STARTUP)) {
      Lifecycle::startup();
    } else if (same(selector, HDI_SELECTOR_SHUTDOWN)) {
      Lifecycle::shutdown();
    }
  } else if (same(caller, HDI_CALLER_NOTIFIER)) {
    const auto* notification = static_cast<const HdiNotifierMessage*>(message);
    if (notification != nullptr && notification->type != nullptr) {
      if (same(notification->type, HDI_NOTIFIER_APP_STARTED)) {
        Lifecycle::applicationStarted();
      } else if (same(notification->type, HDI_NOTIFIER_APP_SHUTDOWN)) {
        Lifecycle::applicationShuttingDown();
      }
    }
  } else if (same(caller, HDI_CALLER_MENU) && same(selector, HDI_SELECTOR_GO)) {
    const auto* choice = static_cast<const HdiMenuMessage*>(message);
    if (choice != nullptr) {
      Lifecycle::menuChosen(choice->menuItem);
    }
  }
  // "SP Access" and everything else: nothing of the kit listens yet.
  return HDI_ERR_NONE;
}

}  // namespace

extern "C" HdiErr PluginMain(const char* caller, const char* selector, void* message) {
  if (caller == nullptr || selector == nullptr) {
    return HDI_ERR_NONE;
  }
  const hdi::core::internal::HostEntry entry;
  // No exception may cross into the host; whatever a hook or callback throws ends the call. It
  // is answered zero and kept out of the host's debug output on purpose: a failing hook or
  // callback ends silently, which the plug-in relies on (the lifecycle tests pin it).
  try {
    return route(caller, selector, message);
  } catch (...) {
    return HDI_ERR_NONE;
  }
}
