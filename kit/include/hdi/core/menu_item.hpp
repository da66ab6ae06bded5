#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.hpp"

namespace hdi::core {

// Built-in menu groups of the host that items can be added to.
enum HostMenuGroup {
  HostMenuGroupAbout = 10,
  HostMenuGroupObjectsPathsPopup = 450,
};

namespace internal {
struct MenuEntry;
}

class MenuGroup;

// A handle to one menu item. Copies share the item; when the last handle goes the kit forgets the
// item and deletes its copy of the callback, while the host item stays in the menu until
// removeFromMenu.
class MenuItem {
 public:
  // An empty handle.
  MenuItem();
  // Adds an item showing text at the end of group; the kit runs a clone of callback each time the
  // user chooses the item. The handle stays empty when the host refuses the item.
  MenuItem(HostMenuGroup group, const std::string& text, const Callback& callback);
  // The same at the end of a group of the kit, under the host name "<group's name> <text>".
  // Empty when the group handle is empty.
  MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback);
  MenuItem(const MenuItem& other);
  MenuItem& operator=(const MenuItem& other);
  ~MenuItem();

  bool isEmpty() const;
  // Empty for an empty handle.
  std::string text() const;

  // Takes the item out of the host's menu; every handle of it becomes empty.
  void removeFromMenu();

 private:
  std::shared_ptr<internal::MenuEntry> entry_;
};

}  // namespace hdi::core
