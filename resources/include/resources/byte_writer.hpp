// Little-endian byte output for the resource formats.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tolven::resources {

class ByteWriter {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v));
    u8(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
  }
  // A four-character code as a little-endian 32-bit integer: "ADBE" lands as "EBDA".
  void code(std::string_view c) {
    u32(static_cast<std::uint32_t>(static_cast<unsigned char>(c[0])) << 24 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(c[1])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(c[2])) << 8 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(c[3])));
  }
  void bytes(const std::vector<std::uint8_t>& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
  }
  void alignTo(std::size_t n) {
    while (bytes_.size() % n != 0) u8(0);
  }
  // Overwrites a 16-bit value written earlier.
  void patchU16(std::size_t at, std::uint16_t v) {
    bytes_[at] = static_cast<std::uint8_t>(v);
    bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tolven::resources
