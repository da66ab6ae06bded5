// The CSS named colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host::svg_detail {

// 0xrrggbb of a lower-case CSS colour name, none for any other text.
std::optional<std::uint32_t> namedColor(std::string_view lowerCaseName);

}  // namespace host::svg_detail
