#pragma once

#include <memory>
#include <string>

#include "abi/hdi_types.h"
#include "hdi/core/callback.hpp"

namespace hdi::core::internal {

// The kit's side of one host menu item, shared by all MenuItem handles of it.
struct MenuEntry {
  MenuEntry(HdiMenuItemHandle hostItem, std::string itemText, std::unique_ptr<Callback> action);
  MenuEntry(const MenuEntry&) = delete;
  MenuEntry& operator=(const MenuEntry&) = delete;
  // The kit forgets the item; the host item stays.
  ~MenuEntry();

  // Null once the item was removed from the host's menu.
  HdiMenuItemHandle host;
  std::string text;
  // Null when no memory could be had for the clone.
  std::unique_ptr<Callback> callback;
};

}  // namespace hdi::core::internal
