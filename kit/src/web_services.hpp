// What the kit's web requests need of the host, and when their outcomes may
// reach the plug-in.
#pragma once

#include "abi/hdi_types.h"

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

}  // namespace hdi::core::internal
