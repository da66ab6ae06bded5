/*
 * Holds the fixed table of the host's own menu groups, built once on first use. Each entry pairs a
 * group name with the menu path under which its items are shown. MenuBar copies this table into
 * its own groups when it is constructed.
 */
#include "host/menus/builtin_groups.hpp"

#include "abi/hdi_menu_suite.h"

namespace host {

const std::vector<BuiltinGroup>& builtinGroups() {
  static const std::vector<BuiltinGroup> groups = {
      {"Open Recent", {"File", "Open Recent"}},
      {"Document Utilities", {"File"}},
      {"Edit Utilities", {"Edit"}},
      {"Object Arrange", {"Object", "Arrange"}},
      {"Object Utilities", {"Object"}},
      {HDI_MENU_GROUP_OBJECT_PATHS, {"Object", "Path"}},
      {"Type Utilities", {"Type"}},
      {"Filter Utilities", {"Effect"}},
      {"Window Utilities", {"Window"}},
      {"Help", {"Help"}},
      {HDI_MENU_GROUP_ABOUT, {"Help"}},
  };
  return groups;
}

}  // namespace host
