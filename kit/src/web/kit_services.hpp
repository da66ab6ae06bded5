// The seam between the kit's web requests and the host: what the requests ask of the host (defined
// in kit_services.cpp over the host's suites; the web requests' tests define their own), and how
// the kit's lifecycle connects and disconnects them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "abi/hdi_types.h"

// None of these may throw.
namespace hdi::core::internal {

// [main-thread] At the first start: the host's main queue, for the workers.
void connectWebServices(HdiPluginRef self);
// [main-thread] At the end of the shutdown message: aborts and joins every
// request, then forgets the host's queue.
void disconnectWebServices();

// No outcome is handed over while the pre-shutdown notice is handled; from
// the shutdown message on, none ever again.
class PreShutdownHold {
 public:
  PreShutdownHold();
  ~PreShutdownHold();
  PreShutdownHold(const PreShutdownHold&) = delete;
  PreShutdownHold& operator=(const PreShutdownHold&) = delete;
};
void beginShutdownOfWebRequests();

struct HostVersion {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t revision = 0;
};

struct SystemVersion {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t servicePack = 0;
};

struct NetworkSettings {
  // A PEM file of the trusted certificates; empty for the system's own store.
  std::string trustFile;
  // Entries "HOST:PORT:ADDRESS" that override name resolution.
  std::vector<std::string> resolve;
};

// [main-thread] Each false when the host cannot tell; the request then goes on with zeros, or
// with the system's store and its own name resolution.
bool hostVersion(HostVersion& version);
bool systemVersion(SystemVersion& version);
bool networkSettings(NetworkSettings& settings);

using MainThreadFn = void (*)(void* data);

// [any-thread] Queues fn(data) to run once on the main thread, the next time the host dispatches;
// false when it cannot be queued. Work still queued when the plug-in is unloaded must be dropped
// by the host.
bool postToMainThread(MainThreadFn fn, void* data);

// [any-thread] One more / one fewer piece of work in flight, so that the host can wait for it.
void holdWork();
void releaseWork();

// [main-thread] False when the host offers no way to hand work to its main
// thread: no outcome could ever be delivered, so no request is started.
bool mainThreadReachable();

// [main-thread] False while the host's pre-shutdown notice or its shutdown message is handled, and
// once both have been handled; set by the kit's lifecycle.
bool outcomesMayBeHandedOver();

}  // namespace hdi::core::internal
