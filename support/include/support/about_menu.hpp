// The maker's shared About submenu and the product's item in it.
#pragma once

namespace kz {

// Joins (or creates) "About Kezmoor Plugins" and adds the product's item.
void addAboutMenu();

}  // namespace kz
