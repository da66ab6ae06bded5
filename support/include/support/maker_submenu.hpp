// The submenu "About Kezmoor Plugins" that all of the maker's plug-ins share.
#pragma once

#include "hdi/core/menu_group.hpp"

namespace kz {

// The first host submenu whose header reads exactly "About Kezmoor Plugins"
// (byte for byte), or a new one under the host's About group when there is
// none yet; an empty handle when the host refuses to make it.
hdi::core::MenuGroup makerSubmenu();

}  // namespace kz
