/*
 * Adds the product's About item, which opens the About box through gAbout, to the maker's shared
 * submenu; gAbout must already exist.
 */
#include "support/about_menu.hpp"

#include "hdi/core/callback.hpp"
#include "support/maker.hpp"
#include "support/maker_submenu.hpp"
#include "support/process_objects.hpp"

namespace kz {

void addAboutMenu() {
  gAbout->aboutGroup = makerSubmenu();
  const std::string itemText = std::string(maker::kProductName) + "...";
  const hdi::core::__Callback<About> callback(gAbout, &About::showAbout);
  gAbout->aboutItem = hdi::core::MenuItem(gAbout->aboutGroup, itemText, callback);
}

}  // namespace kz
