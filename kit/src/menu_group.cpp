#include "hdi/core/menu_group.hpp"

namespace hdi::core {

namespace internal {
struct MenuGroupObject {};
}  // namespace internal

void MenuGroup::removeFromMenu() { group_.reset(); }

}  // namespace hdi::core
