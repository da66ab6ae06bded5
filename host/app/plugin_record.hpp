// What the host keeps about one loaded plug-in.
#pragma once

#include <cstdint>
#include <string>

#include "abi/hdi_types.h"
#include "host/loader/plugin_library.hpp"

namespace host {

struct PluginRecord {
  std::uint64_t number = 0;  // 1, 2, ... in load order, never reused
  PluginLibrary library;
  std::string name;           // the property list's, until the plug-in renames itself
  void* globals = nullptr;    // the plug-in's own pointer, handed back with every message
  bool quitNotified = false;  // got the application-shutdown notification
  bool shutDown = false;      // got "SP Interface"/"Shutdown"

  HdiPluginRef ref() { return reinterpret_cast<HdiPluginRef>(this); }
};

}  // namespace host
