#include "hdi/core/menu_item.hpp"

#include "host_suites.hpp"
#include "menu_entry.hpp"
#include "runtime.hpp"

namespace hdi::core {
namespace {

// Null for a group the host does not have.
const char* hostGroupName(HostMenuGroup group) {
  switch (group) {
    case HostMenuGroupAbout:
      return HDI_MENU_GROUP_ABOUT;
    case HostMenuGroupObjectsPathsPopup:
      return HDI_MENU_GROUP_OBJECT_PATHS;
  }
  return nullptr;
}

int32_t itemOptions(const std::string& text) {
  return text == "-" ? HDI_MENU_ITEM_OPTION_SEPARATOR : HDI_MENU_ITEM_OPTION_ORDINARY;
}

}  // namespace

MenuItem::MenuItem() = default;

MenuItem::MenuItem(HostMenuGroup group, const std::string& text, const Callback& callback) {
  const char* groupName = hostGroupName(group);
  const HdiMenuSuite* menus = internal::menuSuite();
  if (groupName == nullptr || menus == nullptr) {
    return;
  }
  // The host name is the item's key: unique as long as no two items of a group show one text.
  const std::string itemName = std::string(groupName) + " " + text;
  HdiMenuItemHandle item = nullptr;
  if (menus->addMenuItem(internal::runtime().self, itemName.c_str(), groupName, text.c_str(),
                         itemOptions(text), &item) != HDI_ERR_NONE ||
      item == nullptr) {
    return;
  }
  entry_ = std::make_shared<internal::MenuEntry>(item, text,
                                                 std::unique_ptr<Callback>(callback.clone()));
  internal::runtime().menus.add(entry_);
}

MenuItem::MenuItem(const MenuItem& other) = default;

MenuItem& MenuItem::operator=(const MenuItem& other) = default;

MenuItem::~MenuItem() = default;

bool MenuItem::isEmpty() const {
  return entry_ == nullptr || entry_->host == nullptr;
}

std::string MenuItem::text() const {
  return isEmpty() ? std::string() : entry_->text;
}

void MenuItem::removeFromMenu() {
  if (!isEmpty()) {
    if (const HdiMenuSuite* menus = internal::menuSuite()) {
      menus->removeMenuItem(entry_->host);
    }
    internal::runtime().menus.forget(entry_->host);
    entry_->host = nullptr;
  }
  entry_.reset();
}

}  // namespace hdi::core
