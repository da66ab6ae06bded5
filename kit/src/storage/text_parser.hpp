#pragma once

#include <string_view>

#include "value_tree.hpp"

namespace hdi::core::internal {

// The tree a preferences text holds, or null when it holds none.
Node::Ptr parseText(std::string_view text);

}  // namespace hdi::core::internal
