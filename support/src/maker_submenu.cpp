#include "support/maker_submenu.hpp"

#include <memory>

#include "hdi/core/host_app.hpp"

namespace kz {

namespace {
constexpr const char* kSharedSubmenu = "About Kezmoor Plugins";
}

hdi::core::MenuGroup makerSubmenu() {
  hdi::core::HostApp* app = hdi::core::HostApp::instance();
  const std::int32_t groups = app->menuGroupCount();
  for (std::int32_t i = 0; i < groups; ++i) {
    const std::unique_ptr<hdi::core::MenuGroup> group = app->menuGroupAt(i);
    if (!group || group->lacksHeaderItem()) continue;
    if (group->headerText() == kSharedSubmenu) {
      return hdi::core::MenuGroup(group->groupHandle(), group->headerItemHandle());
    }
  }
  return hdi::core::MenuGroup(hdi::core::HostMenuGroupAbout, kSharedSubmenu, true, false, false,
                              false);
}

}  // namespace kz
