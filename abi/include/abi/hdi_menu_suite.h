/* Menus: the host's menu groups, their items and submenus.
 *
 * Every item has a host name (its internal key, never shown) and a displayed
 * text. A group has a name too; a submenu is a group attached to a header
 * item. Choosing an item sends its plug-in "AI Menu"/"AI Go". */
#ifndef HDI_MENU_SUITE_H
#define HDI_MENU_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_MENU_SUITE "AI Menu Suite"
#define HDI_MENU_SUITE_VERSION 1

/* Names of some of the host's built-in groups. */
#define HDI_MENU_GROUP_ABOUT "About"                      /* Help > About */
#define HDI_MENU_GROUP_OBJECT_PATHS "Objects Paths Popup" /* Object > Path */

#define HDI_MENU_ITEM_OPTION_ORDINARY 1
#define HDI_MENU_ITEM_OPTION_SEPARATOR 4
#define HDI_MENU_GROUP_OPTION_SUBMENU 1

typedef struct HdiMenuSuite {
  /* [main-thread] Adds an item showing text at the end of the group named
   * groupName. itemName must be unused. The host copies both texts.
   * HDI_ERR_NOT_FOUND for an unknown group, HDI_ERR_REFUSED for a taken name. */
  HdiErr (*addMenuItem)(HdiPluginRef plugin, const char* itemName, const char* groupName,
                        const char* text, int32_t options, HdiMenuItemHandle* item);
  /* [main-thread] Removes the item, and the submenu attached to it with all of
   * that submenu's items (whoever added them). The handles become invalid.
   * HDI_ERR_NOT_FOUND when the item is gone already. */
  HdiErr (*removeMenuItem)(HdiMenuItemHandle item);
  /* [main-thread] The item's displayed text; host-owned, valid while the item is. */
  HdiErr (*getItemText)(HdiMenuItemHandle item, const char** text);
  /* [main-thread] The item's host name; host-owned, valid while the item is. */
  HdiErr (*getItemName)(HdiMenuItemHandle item, const char** name);
  /* [main-thread] Number of items in all menus, and the item at an index
   * (0-based, in the order they were added). */
  HdiErr (*countMenuItems)(int32_t* count);
  HdiErr (*getNthMenuItem)(int32_t index, HdiMenuItemHandle* item);
  /* [main-thread] Attaches a new group named groupName to the header item as
   * its submenu. HDI_ERR_REFUSED when the name is taken or the header already
   * has a submenu. */
  HdiErr (*addMenuGroupAsSubMenu)(HdiPluginRef plugin, const char* groupName, int32_t options,
                                  HdiMenuItemHandle header, HdiMenuGroupHandle* group);
  /* [main-thread] Number of groups (built-in and added), and the group at an
   * index (0-based, built-in groups first, then in the order they were added). */
  HdiErr (*countMenuGroups)(int32_t* count);
  HdiErr (*getNthMenuGroup)(int32_t index, HdiMenuGroupHandle* group);
  /* [main-thread] The group's name; host-owned, valid while the group is. */
  HdiErr (*getMenuGroupName)(HdiMenuGroupHandle group, const char** name);
} HdiMenuSuite;

#ifdef __cplusplus
}
#endif

#endif
