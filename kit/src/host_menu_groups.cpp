/*
 * Maps the kit's built-in menu groups and item text to the host's names and options, and reads a
 * group's name from the host.
 */
#include "host_menu_groups.hpp"

#include "host_suites.hpp"

namespace hdi::core::internal {

const char* hostGroupName(HostMenuGroup group) {
  switch (group) {
    case HostMenuGroupAbout:
      return HDI_MENU_GROUP_ABOUT;
    case HostMenuGroupObjectsPathsPopup:
      return HDI_MENU_GROUP_OBJECT_PATHS;
  }
  // Reached for a value outside the enum's cases.
  return nullptr;
}

int32_t itemOptions(const std::string& text) {
  // Only the exact text "-" makes a separator.
  return text == "-" ? HDI_MENU_ITEM_OPTION_SEPARATOR : HDI_MENU_ITEM_OPTION_ORDINARY;
}

std::string hostGroupName(HdiMenuGroupHandle group) {
  const HdiMenuSuite* menus = menuSuite();
  const char* name = nullptr;
  if (group == nullptr || menus == nullptr ||
      menus->getMenuGroupName(group, &name) != HDI_ERR_NONE || name == nullptr) {
    return {};
  }
  return name;
}

}  // namespace hdi::core::internal
