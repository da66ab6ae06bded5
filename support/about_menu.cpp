#include "support/about_menu.hpp"

namespace kz {

// The shared submenu needs the kit's menu groups.
void addAboutMenu() {}

}  // namespace kz
