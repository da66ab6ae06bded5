/*
 * Through this menu suite plug-ins add items and submenu groups to the host's menu bar, remove
 * items, and read and list them. Handles given out are MenuItem and MenuGroup pointers cast to
 * opaque types. Each handle passed back in is resolved through liveItem or liveGroup and rejected
 * when that yields null. Each addition is filed under the plug-in's number and written to the
 * transcript. Every function requires the main thread.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

// Incoming handles are turned back into objects by liveItem and liveGroup, not by casting them
// back.
HdiMenuItemHandle itemHandle(MenuItem* item) {
  return reinterpret_cast<HdiMenuItemHandle>(item);
}
HdiMenuGroupHandle groupHandle(MenuGroup* group) {
  return reinterpret_cast<HdiMenuGroupHandle>(group);
}

// The output is cleared only after the plug-in and all strings pass their checks, so any error
// from addItem leaves it null.
HdiErr addMenuItem(HdiPluginRef plugin, const char* itemName, const char* groupName,
                   const char* text, std::int32_t options, HdiMenuItemHandle* item) {
  return suite::onMain([&](Host& h) {
    PluginRecord* p = h.find(plugin);
    if (!p || !itemName || !groupName || !text || !item) return HDI_ERR_BAD_PARAMETER;
    *item = nullptr;
    MenuItem* added = nullptr;
    const HdiErr err = h.menus().addItem(p->number, itemName, groupName, text, options, &added);
    // Any error from addItem is returned unchanged.
    if (err != HDI_ERR_NONE) return err;
    *item = itemHandle(added);
    h.transcript().event("menu item added",
                         {{"plugin", p->name},
                          {"item", added->name},
                          {"text", added->text},
                          {"group", added->group->name},
                          {"path", MenuBar::joinPath(h.menus().displayedPath(*added))},
                          {"separator", added->isSeparator()}});
    return HDI_ERR_NONE;
  });
}

HdiErr removeMenuItem(HdiMenuItemHandle item) {
  return suite::onMain([&](Host& h) {
    MenuItem* live = h.menus().liveItem(item);
    // A null handle is a bad parameter, while a non-null handle that matches no live item is
    // reported as not found.
    if (!live) return item ? HDI_ERR_NOT_FOUND : HDI_ERR_BAD_PARAMETER;
    // The removal result goes to reportRemoval together with the reason text.
    h.reportRemoval(h.menus().removeItem(*live), "removed by plug-in");
    return HDI_ERR_NONE;
  });
}

HdiErr getItemText(HdiMenuItemHandle item, const char** text) {
  return suite::onMain([&](Host& h) {
    if (!text) return HDI_ERR_BAD_PARAMETER;
    MenuItem* live = h.menus().liveItem(item);
    if (!live) return HDI_ERR_NOT_FOUND;
    *text = live->text.c_str();
    return HDI_ERR_NONE;
  });
}

HdiErr getItemName(HdiMenuItemHandle item, const char** name) {
  return suite::onMain([&](Host& h) {
    if (!name) return HDI_ERR_BAD_PARAMETER;
    MenuItem* live = h.menus().liveItem(item);
    if (!live) return HDI_ERR_NOT_FOUND;
    *name = live->name.c_str();
    return HDI_ERR_NONE;
  });
}

HdiErr countMenuItems(std::int32_t* count) {
  return suite::onMain([&](Host& h) {
    if (!count) return HDI_ERR_BAD_PARAMETER;
    *count = static_cast<std::int32_t>(h.menus().items().size());
    return HDI_ERR_NONE;
  });
}

HdiErr getNthMenuItem(std::int32_t index, HdiMenuItemHandle* item) {
  return suite::onMain([&](Host& h) {
    if (!item) return HDI_ERR_BAD_PARAMETER;
    *item = nullptr;
    const auto items = h.menus().items();
    // An index out of range is a bad parameter, not a not-found error. With 3 items, index 3
    // fails.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return HDI_ERR_BAD_PARAMETER;
    *item = itemHandle(items[static_cast<std::size_t>(index)]);
    return HDI_ERR_NONE;
  });
}

HdiErr addMenuGroupAsSubMenu(HdiPluginRef plugin, const char* groupName, std::int32_t options,
                             HdiMenuItemHandle header, HdiMenuGroupHandle* group) {
  return suite::onMain([&](Host& h) {
    PluginRecord* p = h.find(plugin);
    if (!p || !groupName || !group) return HDI_ERR_BAD_PARAMETER;
    *group = nullptr;
    MenuItem* headerItem = h.menus().liveItem(header);
    // The header must be a live item, and the new group is added as its submenu.
    if (!headerItem) return HDI_ERR_NOT_FOUND;
    MenuGroup* added = nullptr;
    const HdiErr err = h.menus().addSubmenu(p->number, groupName, options, *headerItem, &added);
    if (err != HDI_ERR_NONE) return err;
    *group = groupHandle(added);
    h.transcript().event("menu group added",
                         {{"plugin", p->name},
                          {"group", added->name},
                          {"header", headerItem->name},
                          {"path", MenuBar::joinPath(h.menus().displayedPath(*headerItem))}});
    return HDI_ERR_NONE;
  });
}

HdiErr countMenuGroups(std::int32_t* count) {
  return suite::onMain([&](Host& h) {
    if (!count) return HDI_ERR_BAD_PARAMETER;
    *count = static_cast<std::int32_t>(h.menus().groups().size());
    return HDI_ERR_NONE;
  });
}

HdiErr getNthMenuGroup(std::int32_t index, HdiMenuGroupHandle* group) {
  return suite::onMain([&](Host& h) {
    if (!group) return HDI_ERR_BAD_PARAMETER;
    *group = nullptr;
    const auto groups = h.menus().groups();
    // With 2 groups, index 2 or -1 is a bad parameter.
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size()) return HDI_ERR_BAD_PARAMETER;
    *group = groupHandle(groups[static_cast<std::size_t>(index)]);
    return HDI_ERR_NONE;
  });
}

HdiErr getMenuGroupName(HdiMenuGroupHandle group, const char** name) {
  return suite::onMain([&](Host& h) {
    if (!name) return HDI_ERR_BAD_PARAMETER;
    MenuGroup* live = h.menus().liveGroup(group);
    if (!live) return HDI_ERR_NOT_FOUND;
    *name = live->name.c_str();
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiMenuSuite& menuSuite() {
  static const HdiMenuSuite suite = {
      addMenuItem,    removeMenuItem,        getItemText,     getItemName,     countMenuItems,
      getNthMenuItem, addMenuGroupAsSubMenu, countMenuGroups, getNthMenuGroup, getMenuGroupName};
  return suite;
}

}  // namespace host
