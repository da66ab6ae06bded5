/*
 * Maps host menu item handles to weak references of their MenuEntry, so looking an item up never
 * keeps an entry alive.
 */
#include "menu_registry.hpp"

namespace hdi::core::internal {

void MenuRegistry::add(const std::shared_ptr<MenuEntry>& entry) {
  // A second entry under the same handle replaces the first.
  entries_[entry->host] = entry;
}

std::shared_ptr<MenuEntry> MenuRegistry::find(HdiMenuItemHandle item) const {
  const auto found = entries_.find(item);
  // An entry that has expired also yields null.
  return found == entries_.end() ? nullptr : found->second.lock();
}

void MenuRegistry::forget(HdiMenuItemHandle item) {
  entries_.erase(item);
}

void MenuRegistry::forgetIfReleased(HdiMenuItemHandle item) {
  const auto found = entries_.find(item);
  // A live entry under this handle belongs to a newer item, so it stays.
  if (found != entries_.end() && found->second.expired()) {
    entries_.erase(found);
  }
}

void MenuRegistry::clear() {
  entries_.clear();
}

}  // namespace hdi::core::internal
