/*
 * Holds one host item with its text and callback. When the entry is destroyed, it removes its
 * registry record unless that record now points to a newer entry.
 */
#include "menu_entry.hpp"

#include <utility>

#include "runtime.hpp"

namespace hdi::core::internal {

MenuEntry::MenuEntry(HdiMenuItemHandle hostItem, std::string itemText,
                     std::unique_ptr<Callback> action)
    : host(hostItem), text(std::move(itemText)), callback(std::move(action)) {}

MenuEntry::~MenuEntry() {
  if (host != nullptr) {
    // By now this entry's weak reference has expired, so only its own record can go.
    runtime().menus.forgetIfReleased(host);
  }
}

}  // namespace hdi::core::internal
