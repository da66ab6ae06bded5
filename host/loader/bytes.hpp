// Bounds-checked little-endian reads from a byte range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "host/loader/load_error.hpp"

namespace host {

using Bytes = std::span<const std::uint8_t>;

// True when [offset, offset + size) lies inside bytes; safe against overflow.
inline bool inRange(Bytes bytes, std::uint64_t offset, std::uint64_t size) {
  return offset <= bytes.size() && size <= bytes.size() - offset;
}

// Throws LoadError(what + " is truncated") unless the range is inside bytes.
inline void requireRange(Bytes bytes, std::uint64_t offset, std::uint64_t size,
                         const std::string& what) {
  if (!inRange(bytes, offset, size)) throw LoadError(what + " is truncated");
}

inline std::uint16_t le16(Bytes b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::uint32_t le32(Bytes b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace host
