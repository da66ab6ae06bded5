/*
 * Looks up resources in a table that the linker places between __start_hdi_resources and
 * __stop_hdi_resources. findResource only turns those bounds into a span. findResourceIn checks
 * the table's magic and entry count, scans the entries in order for a matching four-byte type and
 * id, and returns the first match's bytes as a subspan of the table.
 */
#include "resource_section.hpp"

#include <cstring>

#include "abi/hdi_resources.h"

// Set by the linker to the bounds of the resource section of this file; weak, so that a file
// without resources still links and finds none.
extern "C" {
extern const std::uint8_t __start_hdi_resources[] __attribute__((weak, visibility("hidden")));
extern const std::uint8_t __stop_hdi_resources[] __attribute__((weak, visibility("hidden")));
}

namespace hdi::core::internal {
namespace {

// Reads four bytes as a little-endian value, whatever the machine's byte order.
std::uint32_t readU32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::optional<std::span<const std::uint8_t>> findResourceIn(std::span<const std::uint8_t> table,
                                                            const char* type, std::uint32_t id) {
  constexpr std::size_t kMagicSize = sizeof(HDI_RESOURCE_MAGIC) - 1;
  if (table.size() < HDI_RESOURCE_HEADER_SIZE ||
      std::memcmp(table.data(), HDI_RESOURCE_MAGIC, kMagicSize) != 0) {
    return std::nullopt;
  }
  const std::uint64_t count = readU32(table.data() + kMagicSize);
  // Dividing instead of multiplying keeps a huge count from overflowing; the table must hold every
  // entry it claims, or nothing is found.
  if (count > (table.size() - HDI_RESOURCE_HEADER_SIZE) / HDI_RESOURCE_ENTRY_SIZE) {
    return std::nullopt;
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint8_t* entry =
        table.data() + HDI_RESOURCE_HEADER_SIZE + i * HDI_RESOURCE_ENTRY_SIZE;
    if (std::memcmp(entry, type, 4) != 0 || readU32(entry + 4) != id) {
      continue;
    }
    const std::uint64_t offset = readU32(entry + 12);
    const std::uint64_t size = readU32(entry + 16);
    // Offset and size count from the table's start; a range that leaves the table ends the search
    // instead of trying later entries.
    if (offset > table.size() || size > table.size() - offset) {
      return std::nullopt;
    }
    return table.subspan(offset, size);
  }
  return std::nullopt;
}

std::optional<std::span<const std::uint8_t>> findResource(const char* type, std::uint32_t id) {
  const std::uint8_t* start = __start_hdi_resources;
  const std::uint8_t* stop = __stop_hdi_resources;
  // Without a linked-in section the weak symbols resolve to null.
  if (start == nullptr || stop == nullptr || stop <= start) {
    return std::nullopt;
  }
  return findResourceIn({start, static_cast<std::size_t>(stop - start)}, type, id);
}

}  // namespace hdi::core::internal
