#pragma once

#include "abi/hdi_message.h"

namespace hdi::core::internal {

// The kit's side of the host's start and stop, around the plug-in's hooks and callbacks. Any
// exception of a hook or callback passes through, so that the steps after it do not run.
class Lifecycle {
 public:
  // Makes the plug-in object and runs setupPlugin, then the startup handling. Answers the error
  // code when the host gives no plug-in name; the kit then stays without a plug-in object.
  static HdiErr firstStartup(const HdiMessageData* message);
  static void startup();
  static void shutdown();
  static void applicationStarted();
  static void applicationShuttingDown();
  static void menuChosen(HdiMenuItemHandle item);
};

}  // namespace hdi::core::internal
