/*
 * Keeps the menu model: groups, and the items plug-ins add to them. The bar owns every entry, and
 * callers find one by name or by its address used as a handle. Removal only marks entries and
 * reports them in a MenuRemoval, so pointers stay valid while live lookups skip them. A submenu is
 * a group headed by an item, and removing the item takes the submenu's contents with it. choose
 * resolves a user's text or " > " path to one leaf item.
 */
#include "host/menus/menu_bar.hpp"

#include <algorithm>

#include "abi/hdi_menu_suite.h"
#include "host/menus/builtin_groups.hpp"

namespace host {
namespace {

constexpr std::int32_t kKnownItemOptions =
    HDI_MENU_ITEM_OPTION_ORDINARY | HDI_MENU_ITEM_OPTION_SEPARATOR;

// Strips spaces and tabs at both ends; text made only of them becomes empty.
std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits at every ">" and keeps empty parts: "File > Open" gives {"File", "Open"}, and "a>>b"
// gives {"a", "", "b"}.
std::vector<std::string> splitPath(const std::string& choice) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = choice.find('>', start);
    parts.push_back(trim(choice.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

bool MenuItem::isSeparator() const {
  return (options & HDI_MENU_ITEM_OPTION_SEPARATOR) != 0;
}

// Built-in groups come first and have no header, so their items show under their fixed place.
MenuBar::MenuBar() {
  for (const auto& builtin : builtinGroups()) {
    auto group = std::make_unique<MenuGroup>();
    group->name = builtin.name;
    group->place = builtin.place;
    groups_.push_back(std::move(group));
  }
}

// Handles are compared by address, so an unknown handle or one for a removed item yields nullptr
// without being dereferenced.
MenuItem* MenuBar::liveItem(const void* handle) const {
  for (const auto& item : items_)
    if (item.get() == handle) return item->removed ? nullptr : item.get();
  return nullptr;
}

MenuGroup* MenuBar::liveGroup(const void* handle) const {
  for (const auto& group : groups_)
    if (group.get() == handle) return group->removed ? nullptr : group.get();
  return nullptr;
}

// Takes the first live group with that name; names of removed groups can be used again.
MenuGroup* MenuBar::findGroup(const std::string& name) const {
  for (const auto& group : groups_)
    if (!group->removed && group->name == name) return group.get();
  return nullptr;
}

MenuItem* MenuBar::findItem(const std::string& name) const {
  for (const auto& item : items_)
    if (!item->removed && item->name == name) return item.get();
  return nullptr;
}

HdiErr MenuBar::addItem(std::uint64_t owner, const std::string& itemName,
                        const std::string& groupName, const std::string& text, std::int32_t options,
                        MenuItem** out) {
  // Any option bit other than ordinary or separator makes the call fail.
  if (itemName.empty() || (options & ~kKnownItemOptions) != 0) return HDI_ERR_BAD_PARAMETER;
  MenuGroup* group = findGroup(groupName);
  if (!group) return HDI_ERR_NOT_FOUND;
  // Item names must be unique across all live items, not only within one group.
  if (findItem(itemName)) return HDI_ERR_REFUSED;
  auto item = std::make_unique<MenuItem>();
  item->name = itemName;
  item->text = text;
  item->group = group;
  item->options = options;
  item->owner = owner;
  *out = item.get();
  items_.push_back(std::move(item));
  return HDI_ERR_NONE;
}

HdiErr MenuBar::addSubmenu(std::uint64_t owner, const std::string& groupName, std::int32_t options,
                           MenuItem& header, MenuGroup** out) {
  if (groupName.empty()) return HDI_ERR_BAD_PARAMETER;
  // Refuses a group name already in use, a header that already has a submenu, or a separator as
  // the header.
  if (findGroup(groupName) || header.submenu || header.isSeparator()) return HDI_ERR_REFUSED;
  auto group = std::make_unique<MenuGroup>();
  group->name = groupName;
  group->header = &header;
  group->owner = owner;
  group->options = options;
  header.submenu = group.get();
  *out = group.get();
  groups_.push_back(std::move(group));
  return HDI_ERR_NONE;
}

// Marks the group and each live item in it removed, recursing into their submenus, and appends
// every entry it marks to removal.
void MenuBar::removeGroupContents(MenuGroup& group, MenuRemoval& removal) {
  group.removed = true;
  removal.groups.push_back(&group);
  for (const auto& item : items_) {
    if (item->removed || item->group != &group) continue;
    item->removed = true;
    removal.items.push_back(item.get());
    if (item->submenu) removeGroupContents(*item->submenu, removal);
  }
}

MenuRemoval MenuBar::removeItem(MenuItem& item) {
  MenuRemoval removal;
  // A second removal of the same item reports nothing.
  if (item.removed) return removal;
  item.removed = true;
  removal.items.push_back(&item);
  if (item.submenu) removeGroupContents(*item.submenu, removal);
  return removal;
}

MenuRemoval MenuBar::removeAllOf(std::uint64_t owner) {
  MenuRemoval removal;
  // First pass: the owner's items, each together with its submenu, even a submenu owned by someone
  // else.
  for (const auto& item : items_) {
    if (item->removed || item->owner != owner) continue;
    MenuRemoval one = removeItem(*item);
    removal.items.insert(removal.items.end(), one.items.begin(), one.items.end());
    removal.groups.insert(removal.groups.end(), one.groups.begin(), one.groups.end());
  }
  // Second pass: the owner's groups still live, which hang under other owners' items; clearing the
  // header's submenu lets that header take a new one.
  for (const auto& group : groups_) {
    if (group->removed || group->owner != owner) continue;
    if (group->header) group->header->submenu = nullptr;
    removeGroupContents(*group, removal);
  }
  return removal;
}

std::vector<MenuItem*> MenuBar::items() const {
  std::vector<MenuItem*> live;
  for (const auto& item : items_)
    if (!item->removed) live.push_back(item.get());
  return live;
}

std::vector<MenuGroup*> MenuBar::groups() const {
  std::vector<MenuGroup*> live;
  for (const auto& group : groups_)
    if (!group->removed) live.push_back(group.get());
  return live;
}

// Recurses through submenu headers: an item "Fill" in a submenu headed by "Shapes", in a group
// placed at Object, gives Object > Shapes > Fill.
std::vector<std::string> MenuBar::displayedPath(const MenuItem& item) const {
  std::vector<std::string> path =
      item.group->header ? displayedPath(*item.group->header) : item.group->place;
  path.push_back(item.text);
  return path;
}

std::string MenuBar::joinPath(const std::vector<std::string>& path) {
  std::string out;
  for (const auto& part : path) out += (out.empty() ? "" : " > ") + part;
  return out;
}

// A single part matches item text wherever the item is, while several parts must equal the whole
// displayed path. Separators never match, and a matching submenu header is refused below.
MenuItem& MenuBar::choose(const std::string& choice) const {
  const std::vector<std::string> wanted = splitPath(choice);
  const bool byText = wanted.size() == 1;
  std::vector<MenuItem*> matches;
  std::vector<std::string> choosable;
  for (MenuItem* item : items()) {
    if (item->isSeparator()) continue;
    const auto path = displayedPath(*item);
    // Only leaf items are offered as choices in the error message.
    if (!item->submenu) choosable.push_back("\"" + joinPath(path) + "\"");
    if (byText ? item->text == wanted.front() : path == wanted) matches.push_back(item);
  }
  auto list = [](const std::vector<std::string>& paths) {
    std::string out;
    for (const auto& p : paths) out += (out.empty() ? "" : ", ") + p;
    return out;
  };
  if (matches.empty())
    throw MenuChoiceError("no menu item \"" + choice + "\"; " +
                          (choosable.empty() ? std::string("the menus hold no plug-in items")
                                             : "the menus hold " + list(choosable)));
  if (matches.size() > 1) {
    std::vector<std::string> paths;
    // Lists each match's full path, so the user can retry with one of them.
    for (const MenuItem* m : matches) paths.push_back("\"" + joinPath(displayedPath(*m)) + "\"");
    throw MenuChoiceError("menu item \"" + choice + "\" is ambiguous: " + list(paths) +
                          "; choose it by its path");
  }
  MenuItem& item = *matches.front();
  if (item.submenu)
    throw MenuChoiceError("\"" + joinPath(displayedPath(item)) +
                          "\" opens a submenu; choose one of its items");
  return item;
}

}  // namespace host
