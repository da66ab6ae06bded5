#pragma once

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

Runtime& runtime();

}  // namespace hdi::core::internal
