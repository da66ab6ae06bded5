// Opening a plug-in library: property list first, code second.
#pragma once

#include <string>

#include "abi/hdi_message.h"
#include "host/loader/library.hpp"
#include "host/loader/property_list.hpp"

namespace host {

struct PluginLibrary {
  std::string path;
  PluginProperties properties;
  Library library;
  HdiPluginMainFn entry = nullptr;
};

// Reads and checks the property list from the file, then loads the code and
// finds the entry point it names. Throws LoadError naming the file and what
// is wrong; nothing of the library runs when its property list is refused.
PluginLibrary openPluginLibrary(const std::string& path);

}  // namespace host
