/*
 * Implements the plug-in object's answers to the host's lifecycle callbacks. The constructor
 * creates the shared About and preferences globals. Startup loads the preferences and adds the
 * menus, post-startup builds the About dialog, and pre-shutdown destroys its window. Shutdown
 * removes the menu entries and deletes both globals, so it has to come last. The Add Arrowhead
 * menu item runs addArrowheadToPaths.
 */
#include "plugin/plugin.hpp"

#include "hdi/core/callback.hpp"
#include "plugin/add_arrowhead.hpp"
#include "support/about.hpp"
#include "support/about_dialog.hpp"
#include "support/about_menu.hpp"
#include "support/maker.hpp"
#include "support/prefs.hpp"
#include "support/process_objects.hpp"

// Zero at load time, like every static pointer: setup fills it.
tolven::Plugin* gPlugin;

namespace tolven {

Plugin::Plugin(hdi::core::Plugin* plugin) : corePlugin(plugin), addArrowheadItem() {
  corePlugin->setName(kz::maker::kProductName);
  gAbout = new kz::About();
  gPrefs = new kz::kzPrefs();
  // Both globals must exist before any callback runs, because every callback dereferences them
  // without checking.
  gAbout->prefs = gPrefs;
}

Plugin::~Plugin() {
  corePlugin = nullptr;
}

void Plugin::onStartup() {
  gPrefs->load();
  kz::addAboutMenu();
  hdi::core::__Callback<Plugin> callback(this, &Plugin::onAddArrowhead);
  // The item is kept in a member so it stays alive as long as the plug-in object does.
  addArrowheadItem =
      hdi::core::MenuItem(hdi::core::HostMenuGroupObjectsPathsPopup, "Add Arrowhead", callback);
}

void Plugin::onPostStartup() {
  kz::buildAboutDialog();
  gPrefs->postStartup();
}

void Plugin::onPreShutdown() {
  gAbout->aboutDialog.destroyWindow();
  gPrefs->preShutdown();
}

void Plugin::onShutdown() {
  gAbout->aboutGroup.removeFromMenu();
  gAbout->aboutItem.removeFromMenu();
  gPrefs->shutdown();
  delete gAbout;
  delete gPrefs;
  // After this both globals are null, so no callback that touches them may run again.
  gAbout = nullptr;
  gPrefs = nullptr;
}

void Plugin::onAddArrowhead() {
  addArrowheadToPaths();
}

}  // namespace tolven
