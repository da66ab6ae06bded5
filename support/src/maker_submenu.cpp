/*
 * Returns the maker's shared submenu, searching the host's menu groups in order and building a
 * group from the first match's handles, otherwise creating it under the host's About group.
 */
#include "support/maker_submenu.hpp"

#include <memory>

#include "hdi/core/host_app.hpp"
#include "support/maker.hpp"

namespace kz {

hdi::core::MenuGroup makerSubmenu() {
  hdi::core::HostApp* app = hdi::core::HostApp::instance();
  const std::int32_t groups = app->menuGroupCount();
  for (std::int32_t i = 0; i < groups; ++i) {
    const std::unique_ptr<hdi::core::MenuGroup> group = app->menuGroupAt(i);
    // Skips groups that are missing or have no header to compare.
    if (!group || group->lacksHeaderItem()) continue;
    if (group->headerText() == maker::kSharedSubmenu) {
      return hdi::core::MenuGroup(group->groupHandle(), group->headerItemHandle());
    }
  }
  return hdi::core::MenuGroup(hdi::core::HostMenuGroupAbout, maker::kSharedSubmenu,
                              /*option1=*/true, /*standalone=*/false, /*option2=*/false,
                              /*option3=*/false);
}

}  // namespace kz
