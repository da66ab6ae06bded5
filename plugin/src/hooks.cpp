// The two hooks the kit's entry point calls around the plug-in's life.
#include "hdi/core/hooks.hpp"
#include "hdi/core/callback.hpp"
#include "plugin/plugin.hpp"

bool setupPlugin(hdi::core::Plugin* plugin) {
  gPlugin = new tolven::Plugin(plugin);

  // One holder, rebound for each callback: the kit keeps its own copies.
  hdi::core::__Callback<tolven::Plugin> callback(gPlugin, &tolven::Plugin::onStartup);
  plugin->setStartupCallback(callback);
  callback.action = &tolven::Plugin::onPostStartup;
  plugin->setPostStartupCallback(callback);
  callback.action = &tolven::Plugin::onPreShutdown;
  plugin->setPreShutdownCallback(callback);
  callback.action = &tolven::Plugin::onShutdown;
  plugin->setShutdownCallback(callback);
  return true;
}

void teardownPlugin(hdi::core::Plugin*) {
  delete gPlugin;
  gPlugin = nullptr;
}
