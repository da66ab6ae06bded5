#include "lifecycle.hpp"

#include <memory>
#include <string>
#include <thread>

#include "diagnostics.hpp"
#include "hdi/core/hooks.hpp"
#include "host_suites.hpp"
#include "known_path.hpp"
#include "notifier_types.hpp"
#include "runtime.hpp"
#include "web/kit_services.hpp"

namespace hdi::core::internal {
namespace {

// The four characters "SUFE".
constexpr HdiErr kStartupFailed = 1398097477;

constexpr char kNoPluginName[] =
    "ERROR: Could not acquire plugin name during startup, which is required! Bailing out.\n";

void run(const std::unique_ptr<Callback>& callback) {
  if (callback != nullptr) {
    callback->invoke();
  }
}

// Empty when the host fails or has no name.
std::string hostPluginName() {
  const HdiPluginsSuite* plugins = pluginsSuite();
  const char* name = nullptr;
  if (plugins == nullptr || plugins->getPluginName(runtime().self, &name) != HDI_ERR_NONE ||
      name == nullptr) {
    return {};
  }
  return name;
}

void registerNotifiers() {
  Runtime& rt = runtime();
  const HdiNotifierSuite* notifiers = notifierSuite();
  if (rt.notifiersRegistered || notifiers == nullptr) {
    return;
  }
  rt.notifiersRegistered = true;
  for (const char* type : kNotifierTypes) {
    HdiNotifierHandle handle = nullptr;
    notifiers->addNotifier(rt.self, type, type, &handle);
  }
}

void postStartupWork() {
  // Nothing of the kit waits for the application to have started yet.
}

void preShutdownWork() {
  // Nothing of the kit needs the application any more at this point yet.
}

void endKitObjects() {
  Runtime& rt = runtime();
  // Their event functions live in this library, which the host is about to unload.
  rt.dialogs.destroyAllWindows();
  rt.menus.clear();
  rt.notifiersRegistered = false;
}

}  // namespace

HdiErr Lifecycle::firstStartup(const HdiMessageData* message) {
  Runtime& rt = runtime();
  rt.mainThread = std::this_thread::get_id();
  knowMainThread();
  rt.self = message != nullptr ? message->self : nullptr;
  rt.suites.setBasic(message != nullptr ? message->basic : nullptr);

  const std::string name = hostPluginName();
  if (name.empty()) {
    debugOutput(kNoPluginName);
    rt.suites.releaseAll();
    rt.self = nullptr;
    return kStartupFailed;
  }

  connectWebServices(rt.self);
  // The kit's own object; it lives until the shutdown message.
  rt.plugin.reset(new Plugin(name));
  if (!setupPlugin(rt.plugin.get())) {
    showGeneralErrorAlert(kStartupFailed);
  }
  startup();
  return HDI_ERR_NONE;
}

void Lifecycle::startup() {
  registerNotifiers();
  run(runtime().plugin->startup_);
}

void Lifecycle::shutdown() {
  Runtime& rt = runtime();
  beginShutdownOfWebRequests();
  // Whatever the callbacks do, no request may outlive the library's code.
  struct AbortRequests {
    ~AbortRequests() { disconnectWebServices(); }
  } abortRequests;
  run(rt.plugin->shutdown_);
  endKitObjects();
  teardownPlugin(rt.plugin.get());
  rt.plugin.reset();
  rt.suites.releaseAll();
  rt.self = nullptr;
}

void Lifecycle::applicationStarted() {
  postStartupWork();
  run(runtime().plugin->postStartup_);
}

void Lifecycle::applicationShuttingDown() {
  const PreShutdownHold noOutcomes;
  run(runtime().plugin->preShutdown_);
  // Before the host tears down its own windows.
  runtime().dialogs.destroyAllWindows();
  preShutdownWork();
}

void Lifecycle::menuChosen(HdiMenuItemHandle item) {
  // Held for the call, so that a callback may release the item's last handle.
  const std::shared_ptr<MenuEntry> entry = runtime().menus.find(item);
  if (entry != nullptr) {
    run(entry->callback);
  }
}

}  // namespace hdi::core::internal
