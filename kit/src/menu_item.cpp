/*
 * Adds kit items to host menu groups and hands out handles that share them. Each item is keyed in
 * the host by "<group name> <text>". Its callback is cloned into a MenuEntry, which the runtime's
 * registry tracks weakly so that a menu choice can find it. Copies of a MenuItem share one entry,
 * so removing the item through any copy empties it for all.
 */
#include "hdi/core/menu_item.hpp"

#include "hdi/core/menu_group.hpp"
#include "host_menu_groups.hpp"
#include "host_suites.hpp"
#include "menu_entry.hpp"
#include "runtime.hpp"

namespace hdi::core {
namespace {

// A new kit item in the host group of that name; null when the host refuses it.
std::shared_ptr<internal::MenuEntry> addItem(const std::string& groupName, const std::string& text,
                                             const Callback& callback) {
  const HdiMenuSuite* menus = internal::menuSuite();
  // An empty group name or a missing menu suite yields an empty item.
  if (groupName.empty() || menus == nullptr) {
    return nullptr;
  }
  // The host name is the item's key: unique as long as no two items of a group show one text.
  const std::string itemName = groupName + " " + text;
  HdiMenuItemHandle item = nullptr;
  if (menus->addMenuItem(internal::runtime().self, itemName.c_str(), groupName.c_str(),
                         text.c_str(), internal::itemOptions(text), &item) != HDI_ERR_NONE ||
      item == nullptr) {
    return nullptr;
  }
  // The clone may be null, as MenuEntry notes. In that case, choosing the item runs nothing.
  auto entry = std::make_shared<internal::MenuEntry>(item, text,
                                                     std::unique_ptr<Callback>(callback.clone()));
  // The registry keeps only a weak reference. The entry lives as long as some MenuItem holds it.
  internal::runtime().menus.add(entry);
  return entry;
}

}  // namespace

MenuItem::MenuItem() = default;

MenuItem::MenuItem(HostMenuGroup group, const std::string& text, const Callback& callback) {
  // A null group name leaves the item empty.
  if (const char* groupName = internal::hostGroupName(group)) {
    entry_ = addItem(groupName, text, callback);
  }
}

MenuItem::MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback) {
  // An empty or removed group adds nothing.
  if (!group.isEmpty()) {
    entry_ =
        addItem(internal::hostGroupName(internal::toHost(group.groupHandle())), text, callback);
  }
}

MenuItem::MenuItem(const MenuItem& other) = default;

MenuItem& MenuItem::operator=(const MenuItem& other) = default;

MenuItem::~MenuItem() = default;

bool MenuItem::isEmpty() const {
  // Once any copy removes the item, the shared entry's host handle is null, and every copy reports
  // empty.
  return entry_ == nullptr || entry_->host == nullptr;
}

std::string MenuItem::text() const {
  return isEmpty() ? std::string() : entry_->text;
}

void MenuItem::removeFromMenu() {
  if (!isEmpty()) {
    if (const HdiMenuSuite* menus = internal::menuSuite()) {
      // The host's answer is ignored; the kit forgets the item either way.
      menus->removeMenuItem(entry_->host);
    }
    // The item must be forgotten before its handle is cleared, because the registry is keyed by
    // that handle. After this, a choice of the handle finds nothing.
    internal::runtime().menus.forget(entry_->host);
    entry_->host = nullptr;
  }
  // Only this handle lets go. Other copies keep the entry, which is now empty.
  entry_.reset();
}

}  // namespace hdi::core
