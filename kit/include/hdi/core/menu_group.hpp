#pragma once

#include <memory>
#include <string>

#include "hdi/core/menu_item.hpp"

namespace hdi::core {

namespace internal {
struct MenuGroupObject;
}

// Opaque references to a host menu group and a host menu item.
struct HostGroupRef;
struct HostItemRef;
using GroupHandle = HostGroupRef*;
using ItemHandle = HostItemRef*;

// A handle to one host menu group, with the item it hangs from when it is a submenu. Copies share
// it; releasing a handle leaves the host's menus alone.
class MenuGroup {
 public:
  // An empty handle.
  MenuGroup();
  // The existing group; header is null for a group that is no submenu. Empty for a null group.
  MenuGroup(GroupHandle group, ItemHandle header);
  // A new submenu: a header item showing title at the end of parent, with a host group attached
  // to it. The host names both "<parent's name> <title>". Empty when the host refuses either.
  // option1 makes it a submenu group; standalone groups are not supported; option2 and option3
  // carry nothing.
  MenuGroup(HostMenuGroup parent, const std::string& title, bool option1, bool standalone,
            bool option2, bool option3);
  MenuGroup(const MenuGroup& other);
  MenuGroup& operator=(const MenuGroup& other);
  ~MenuGroup();

  bool isEmpty() const;
  // True when the group hangs from no item, and for an empty handle.
  bool lacksHeaderItem() const;
  // The header item's displayed text; empty when there is none or the host fails.
  std::string headerText() const;
  // The host's group; null for an empty handle.
  GroupHandle groupHandle() const;
  // The host's header item; null for an empty handle or a group without one.
  ItemHandle headerItemHandle() const;

  // Removes the header item, and with it the submenu and all its items, from the host's menus;
  // every handle of the group becomes empty. Nothing for an empty handle.
  void removeFromMenu();

 private:
  std::shared_ptr<internal::MenuGroupObject> group_;
};

}  // namespace hdi::core
