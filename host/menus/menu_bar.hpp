// The host's menus: built-in groups, items added by plug-ins, submenus.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "abi/hdi_types.h"

namespace host {

struct MenuGroup;

struct MenuItem {
  std::string name;  // host name, unique among live items
  std::string text;  // what the menu shows
  MenuGroup* group = nullptr;
  std::int32_t options = 0;
  std::uint64_t owner = 0;  // the plug-in that added it
  MenuGroup* submenu = nullptr;
  bool removed = false;

  bool isSeparator() const;
};

struct MenuGroup {
  std::string name;
  std::vector<std::string> place;  // where a built-in group's items show
  MenuItem* header = nullptr;      // set for a submenu
  std::uint64_t owner = 0;         // 0 for built-in groups
  std::int32_t options = 0;
  bool removed = false;
};

// What one removal took away, in order: the item first, then the submenu's
// contents, depth first.
struct MenuRemoval {
  std::vector<const MenuItem*> items;
  std::vector<const MenuGroup*> groups;
};

// Choosing an item failed: unknown, ambiguous, or not an ordinary item.
class MenuChoiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MenuBar {
 public:
  MenuBar();  // with the built-in groups

  // Entries are never freed while the bar lives, so a stale handle can be
  // recognised: lookups give nullptr for removed entries.
  MenuItem* liveItem(const void* handle) const;
  MenuGroup* liveGroup(const void* handle) const;
  MenuGroup* findGroup(const std::string& name) const;
  MenuItem* findItem(const std::string& name) const;

  // HDI_ERR_ codes as the menu suite documents them.
  HdiErr addItem(std::uint64_t owner, const std::string& itemName, const std::string& groupName,
                 const std::string& text, std::int32_t options, MenuItem** item);
  HdiErr addSubmenu(std::uint64_t owner, const std::string& groupName, std::int32_t options,
                    MenuItem& header, MenuGroup** group);
  MenuRemoval removeItem(MenuItem& item);
  // Everything owner added that is still there: its items (with their
  // submenus) and the headers of submenus it attached elsewhere.
  MenuRemoval removeAllOf(std::uint64_t owner);

  std::vector<MenuItem*> items() const;    // live, in the order added
  std::vector<MenuGroup*> groups() const;  // live: built-in first, then as added

  // The displayed texts leading to an item, e.g. {"Object", "Path", "Add Arrowhead"}.
  std::vector<std::string> displayedPath(const MenuItem& item) const;
  static std::string joinPath(const std::vector<std::string>& path);

  // The ordinary item named by "Menu > Submenu > Text" or by its text alone
  // when that is unique. Throws MenuChoiceError listing the candidates.
  MenuItem& choose(const std::string& choice) const;

 private:
  void removeGroupContents(MenuGroup& group, MenuRemoval& removal);
  std::deque<std::unique_ptr<MenuItem>> items_;
  std::deque<std::unique_ptr<MenuGroup>> groups_;
};

}  // namespace host
