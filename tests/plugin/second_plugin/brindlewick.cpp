// A second, small plug-in of the same maker: it puts its own item into the
// shared "About Kezmoor Plugins" submenu, so that a session can load both.
#include "hdi/core/alert.hpp"
#include "hdi/core/callback.hpp"
#include "hdi/core/hooks.hpp"
#include "hdi/core/menu_group.hpp"
#include "hdi/core/menu_item.hpp"
#include "hdi/core/plugin.hpp"
#include "support/maker_submenu.hpp"

namespace {

class Brindlewick {
 public:
  void onStartup() {
    submenu = kz::makerSubmenu();
    const hdi::core::__Callback<Brindlewick> callback(this, &Brindlewick::onAbout);
    aboutItem = hdi::core::MenuItem(submenu, "Brindlewick...", callback);
  }
  void onShutdown() {
    submenu.removeFromMenu();
    aboutItem.removeFromMenu();
  }
  void onAbout() { hdi::core::showAlert("Brindlewick 1.0 by Kezmoor"); }

  hdi::core::MenuGroup submenu;
  hdi::core::MenuItem aboutItem;
};

Brindlewick* gBrindlewick;

}  // namespace

bool setupPlugin(hdi::core::Plugin* plugin) {
  plugin->setName("Brindlewick");
  gBrindlewick = new Brindlewick();
  hdi::core::__Callback<Brindlewick> callback(gBrindlewick, &Brindlewick::onStartup);
  plugin->setStartupCallback(callback);
  callback.action = &Brindlewick::onShutdown;
  plugin->setShutdownCallback(callback);
  return true;
}

void teardownPlugin(hdi::core::Plugin*) {
  delete gBrindlewick;
  gBrindlewick = nullptr;
}
