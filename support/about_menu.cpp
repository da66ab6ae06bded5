/*
 * Puts the product's item into the maker's shared About submenu, reusing the host group whose
 * header text matches exactly or creating one under the host's About group; gAbout must be set
 * beforehand.
 */
#include "support/about_menu.hpp"

#include <memory>

#include "hdi/core/callback.hpp"
#include "hdi/core/host_app.hpp"
#include "support/maker.hpp"
#include "support/process_objects.hpp"

namespace kz {

namespace {
constexpr const char* kSharedSubmenu = "About Kezmoor Plugins";
}

void addAboutMenu() {
  hdi::core::HostApp* app = hdi::core::HostApp::instance();
  const std::int32_t groups = app->menuGroupCount();
  for (std::int32_t i = 0; i < groups; ++i) {
    const std::unique_ptr<hdi::core::MenuGroup> group = app->menuGroupAt(i);
    // Groups the host cannot give, or those without a header item, have no text to compare.
    if (!group || group->lacksHeaderItem()) continue;
    // Byte for byte: the maker's other plug-ins made it with exactly this text.
    if (group->headerText() == kSharedSubmenu) {
      gAbout->aboutGroup = hdi::core::MenuGroup(group->groupHandle(), group->headerItemHandle());
      break;
    }
  }
  if (gAbout->aboutGroup.isEmpty()) {
    gAbout->aboutGroup = hdi::core::MenuGroup(hdi::core::HostMenuGroupAbout, kSharedSubmenu, true,
                                              false, false, false);
  }
  // The item shows the product name followed by an ellipsis and opens the About box.
  const std::string itemText = std::string(maker::kProductName) + "...";
  const hdi::core::__Callback<About> callback(gAbout, &About::showAbout);
  gAbout->aboutItem = hdi::core::MenuItem(gAbout->aboutGroup, itemText, callback);
}

}  // namespace kz
