#pragma once

#include <cstddef>
#include <string_view>

#include "value_tree.hpp"

namespace hdi::core::internal {

// More containers than this open at once make the text unparsable. It bounds the depth of every
// tree, so writing and freeing one never recurse deeply, and the writer's indentation cannot blow
// a small file up into a huge one.
inline constexpr std::size_t kMaxNesting = 256;

// Parses the containers starting with the "{" or "[" at start; null when the text gives no tree.
Node::Ptr parseContainers(std::string_view text, std::size_t start);

}  // namespace hdi::core::internal
