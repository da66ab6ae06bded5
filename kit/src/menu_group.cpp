#include "hdi/core/menu_group.hpp"

#include "diagnostics.hpp"
#include "host_menu_groups.hpp"
#include "host_suites.hpp"
#include "runtime.hpp"

namespace hdi::core {

namespace internal {

// One host group and the item it hangs from, shared by all handles of it.
struct MenuGroupObject {
  // Null once the group was removed from the host's menus.
  HdiMenuGroupHandle group = nullptr;
  HdiMenuItemHandle header = nullptr;
};

}  // namespace internal

namespace {

// The header item and its attached group, both under the host name "<parent> <title>"; false
// after a host error, which leaves no half-made submenu behind.
bool addSubmenu(const char* parentName, const std::string& title, bool submenuGroup,
                internal::MenuGroupObject& made) {
  const HdiMenuSuite* menus = internal::menuSuite();
  if (parentName == nullptr || menus == nullptr) {
    return false;
  }
  const std::string name = std::string(parentName) + " " + title;
  const HdiPluginRef self = internal::runtime().self;
  HdiMenuItemHandle header = nullptr;
  if (menus->addMenuItem(self, name.c_str(), parentName, title.c_str(),
                         HDI_MENU_ITEM_OPTION_ORDINARY, &header) != HDI_ERR_NONE ||
      header == nullptr) {
    return false;
  }
  const int32_t groupOptions = submenuGroup ? HDI_MENU_GROUP_OPTION_SUBMENU : 0;
  HdiMenuGroupHandle group = nullptr;
  if (menus->addMenuGroupAsSubMenu(self, name.c_str(), groupOptions, header, &group) !=
          HDI_ERR_NONE ||
      group == nullptr) {
    menus->removeMenuItem(header);
    return false;
  }
  made.group = group;
  made.header = header;
  return true;
}

}  // namespace

MenuGroup::MenuGroup() = default;

MenuGroup::MenuGroup(GroupHandle group, ItemHandle header) {
  if (group != nullptr) {
    group_ = std::make_shared<internal::MenuGroupObject>(
        internal::MenuGroupObject{internal::toHost(group), internal::toHost(header)});
  }
}

MenuGroup::MenuGroup(HostMenuGroup parent, const std::string& title, bool option1, bool standalone,
                     bool /*option2*/, bool /*option3*/) {
  if (standalone) {
    internal::debugOutput("Menu group \"" + title +
                          "\": standalone groups are not supported; it must hang from a menu\n");
    return;
  }
  internal::MenuGroupObject made;
  if (addSubmenu(internal::hostGroupName(parent), title, option1, made)) {
    group_ = std::make_shared<internal::MenuGroupObject>(made);
  }
}

MenuGroup::MenuGroup(const MenuGroup& other) = default;

MenuGroup& MenuGroup::operator=(const MenuGroup& other) = default;

MenuGroup::~MenuGroup() = default;

bool MenuGroup::isEmpty() const {
  return group_ == nullptr || group_->group == nullptr;
}

bool MenuGroup::lacksHeaderItem() const {
  return isEmpty() || group_->header == nullptr;
}

std::string MenuGroup::headerText() const {
  const HdiMenuSuite* menus = internal::menuSuite();
  const char* text = nullptr;
  if (lacksHeaderItem() || menus == nullptr ||
      menus->getItemText(group_->header, &text) != HDI_ERR_NONE || text == nullptr) {
    return {};
  }
  return text;
}

GroupHandle MenuGroup::groupHandle() const {
  return isEmpty() ? nullptr : internal::fromHost(group_->group);
}

ItemHandle MenuGroup::headerItemHandle() const {
  return isEmpty() ? nullptr : internal::fromHost(group_->header);
}

void MenuGroup::removeFromMenu() {
  if (isEmpty()) {
    group_.reset();
    return;
  }
  // The host takes the submenu and its items away with the header item; its answer does not
  // matter, as the submenu may be gone already with another plug-in's removal.
  const HdiMenuSuite* menus = internal::menuSuite();
  if (group_->header != nullptr && menus != nullptr) {
    menus->removeMenuItem(group_->header);
  }
  group_->group = nullptr;
  group_->header = nullptr;
  group_.reset();
}

}  // namespace hdi::core
