// The plug-in object: ties the host's start and stop to the product.
#pragma once

#include "hdi/core/menu_item.hpp"
#include "hdi/core/plugin.hpp"

namespace tolven {

class Plugin {
 public:
  explicit Plugin(hdi::core::Plugin* plugin);
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  void onStartup();
  void onPostStartup();
  void onPreShutdown();
  void onShutdown();
  void onAddArrowhead();

  hdi::core::Plugin* corePlugin;
  hdi::core::MenuItem addArrowheadItem;
};

}  // namespace tolven

// The one plug-in object, from setup to teardown.
extern tolven::Plugin* gPlugin;
