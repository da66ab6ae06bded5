#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace hdi::core::internal {

// The bytes of the first resource of that type (four characters) and id in the resource table
// of the file this code was linked into; none when there is no table or no such resource.
std::optional<std::span<const std::uint8_t>> findResource(const char* type, std::uint32_t id);

// The same in the table that occupies bytes, checked against its bounds.
std::optional<std::span<const std::uint8_t>> findResourceIn(std::span<const std::uint8_t> table,
                                                            const char* type, std::uint32_t id);

}  // namespace hdi::core::internal
