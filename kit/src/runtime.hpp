#pragma once

#include <cassert>
#include <memory>
#include <thread>

#include "abi/hdi_types.h"
#include "dialog_registry.hpp"
#include "hdi/core/plugin.hpp"
#include "menu_registry.hpp"
#include "suite_cache.hpp"

namespace hdi::core::internal {

// What the kit holds from the host's first start message to the end of its shutdown message.
struct Runtime {
  std::thread::id mainThread;
  HdiPluginRef self = nullptr;
  SuiteCache suites;
  MenuRegistry menus;
  DialogRegistry dialogs;
  bool notifiersRegistered = false;
  // Null before the first start and after shutdown: the kit then answers every message but the
  // first start without doing anything.
  std::unique_ptr<Plugin> plugin;
};

// Inline, as every host call of the kit asks it for its suite.
inline Runtime& runtime() {
  static Runtime instance;
  return instance;
}

// In debug builds, stops a call of the kit's main-thread state from another thread once the host's
// first start message has said which thread is the main one.
inline void assertOnMainThread() {
#ifndef NDEBUG
  // Not even the runtime is asked in release builds: every host call of the kit passes here.
  const std::thread::id main = runtime().mainThread;
  assert(main == std::thread::id() || main == std::this_thread::get_id());
#endif
}

}  // namespace hdi::core::internal
