#pragma once

#include <functional>

#include "hdi/core/plugin.hpp"

namespace kit_test {

// What the kit did with the plug-in's two hooks, and what the hooks do when called.
struct HookLog {
  std::function<bool(hdi::core::Plugin*)> setup;
  std::function<void(hdi::core::Plugin*)> teardown;
  int setupCalls = 0;
  int teardownCalls = 0;
  hdi::core::Plugin* setupArgument = nullptr;
  hdi::core::Plugin* teardownArgument = nullptr;
};

HookLog& hookLog();
void resetHookLog();

}  // namespace kit_test
