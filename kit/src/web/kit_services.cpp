// The web requests' services over the host's suites.
#include "kit_services.hpp"

#include <atomic>

#include "abi/hdi_main_queue_suite.h"
#include "host_suites.hpp"
#include "known_path.hpp"
#include "request_registry.hpp"

namespace hdi::core::internal {
namespace {

// Read by worker threads, so kept apart from the main thread's suite cache.
std::atomic<const HdiMainQueueSuite*> gQueue{nullptr};
// The plug-in reference sent with each post, hold and release; null once disconnected.
std::atomic<HdiPluginRef> gSelf{nullptr};

// Main thread only.
bool gInPreShutdown = false;
// Set by beginShutdownOfWebRequests and cleared only by the next connect.
bool gShutdownBegun = false;

}  // namespace

// Both shutdown flags are cleared, so a plug-in started again may hand outcomes over.
void connectWebServices(HdiPluginRef self) {
  gSelf.store(self);
  gQueue.store(mainQueueSuite());
  gInPreShutdown = false;
  gShutdownBegun = false;
}

void disconnectWebServices() {
  // Requests are aborted while the queue is still known; only then is it forgotten.
  abortAllRequests();
  gQueue.store(nullptr);
  gSelf.store(nullptr);
}

PreShutdownHold::PreShutdownHold() {
  gInPreShutdown = true;
}

PreShutdownHold::~PreShutdownHold() {
  gInPreShutdown = false;
}

void beginShutdownOfWebRequests() {
  gShutdownBegun = true;
}

bool mainThreadReachable() {
  return gQueue.load() != nullptr;
}

bool outcomesMayBeHandedOver() {
  // Asked as the host hands work over: control has come back into the plug-in.
  forgetDocument();
  return !gInPreShutdown && !gShutdownBegun;
}

bool hostVersion(HostVersion& version) {
  const HdiRuntimeSuite* runtimeInfo = runtimeSuite();
  return runtimeInfo != nullptr && runtimeInfo->getAppVersion(&version.major, &version.minor,
                                                              &version.revision) == HDI_ERR_NONE;
}

bool systemVersion(SystemVersion& version) {
  const HdiSystemSuite2* system = systemSuite2();
  return system != nullptr &&
         system->getOsVersion(&version.major, &version.minor, &version.servicePack) == HDI_ERR_NONE;
}

bool networkSettings(NetworkSettings& settings) {
  const HdiSystemSuite2* system = systemSuite2();
  const char* trust = nullptr;
  const char* const* resolve = nullptr;
  std::int32_t count = 0;
  if (system == nullptr || system->getNetworkSettings(&trust, &resolve, &count) != HDI_ERR_NONE) {
    return false;
  }
  // A null trust path means the system's store, held as an empty string.
  settings.trustFile = trust != nullptr ? trust : "";
  settings.resolve.clear();
  // Reads count entries only when the array exists, and skips null entries.
  for (std::int32_t i = 0; i < count && resolve != nullptr; ++i) {
    if (resolve[i] != nullptr) settings.resolve.emplace_back(resolve[i]);
  }
  return true;
}

bool postToMainThread(MainThreadFn fn, void* data) {
  const HdiMainQueueSuite* queue = gQueue.load();
  return queue != nullptr && queue->post(gSelf.load(), fn, data) == HDI_ERR_NONE;
}

void holdWork() {
  // Does nothing once disconnected, as does releaseWork.
  if (const HdiMainQueueSuite* queue = gQueue.load()) queue->holdWork(gSelf.load());
}

void releaseWork() {
  if (const HdiMainQueueSuite* queue = gQueue.load()) queue->releaseWork(gSelf.load());
}

}  // namespace hdi::core::internal
