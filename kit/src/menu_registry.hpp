#pragma once

#include <map>
#include <memory>

#include "abi/hdi_types.h"
#include "menu_entry.hpp"

namespace hdi::core::internal {

// The kit's menu items by host item, so that a menu choice finds its callback. Holds no item
// alive: the handles do.
class MenuRegistry {
 public:
  void add(const std::shared_ptr<MenuEntry>& entry);
  // Null for an item the kit does not know (any more).
  std::shared_ptr<MenuEntry> find(HdiMenuItemHandle item) const;
  void forget(HdiMenuItemHandle item);
  // Forgets item only when its entry is gone, so that a later item the host gave the same
  // handle stays known.
  void forgetIfReleased(HdiMenuItemHandle item);
  void clear();

 private:
  std::map<HdiMenuItemHandle, std::weak_ptr<MenuEntry>> entries_;
};

}  // namespace hdi::core::internal
