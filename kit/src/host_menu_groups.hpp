#pragma once

#include <cstdint>
#include <string>

#include "abi/hdi_types.h"
#include "hdi/core/menu_group.hpp"
#include "hdi/core/menu_item.hpp"

namespace hdi::core::internal {

// The host's name of a built-in group; null for a group the host does not have.
const char* hostGroupName(HostMenuGroup group);

// Item options of the host for an item showing text.
int32_t itemOptions(const std::string& text);

// The host's name of a group; empty when the host fails.
std::string hostGroupName(HdiMenuGroupHandle group);

// The kit's group handles stand for the host's.
inline HdiMenuGroupHandle toHost(GroupHandle group) {
  return reinterpret_cast<HdiMenuGroupHandle>(group);
}
inline HdiMenuItemHandle toHost(ItemHandle item) {
  return reinterpret_cast<HdiMenuItemHandle>(item);
}
inline GroupHandle fromHost(HdiMenuGroupHandle group) {
  return reinterpret_cast<GroupHandle>(group);
}
inline ItemHandle fromHost(HdiMenuItemHandle item) {
  return reinterpret_cast<ItemHandle>(item);
}

}  // namespace hdi::core::internal
