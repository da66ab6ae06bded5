// A resource table in this program's own resource section, laid out as the plug-in library
// carries its own, so that the kit finds the images where it looks in the plug-in.
#include "test_resources.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "abi/hdi_resources.h"
#include "test_png.hpp"

namespace dialogs_test {
namespace {

constexpr auto kGood = makePng<PngSpec{3, 2, 8, 2, 0, false}>();
constexpr auto kRgba = makePng<PngSpec{2, 2, 8, 6, 0, false}>();
// One pixel: interlaced, it is still a whole valid file.
constexpr auto kInterlaced = makePng<PngSpec{1, 1, 8, 2, 1, false}>();
constexpr auto kSixteenBit = makePng<PngSpec{2, 2, 16, 2, 0, false}>();
constexpr auto kTransparent = makePng<PngSpec{2, 2, 8, 2, 0, true}>();
constexpr std::array<std::uint8_t, 16> kGarbage{'G', 'I', 'F', '8', '9', 'a'};
// Signature and header only: the pixels are cut off.
constexpr std::size_t kTruncatedSize = 8 + 12 + 13;

struct Entry {
  std::int16_t id;
  const std::uint8_t* bytes;
  std::size_t size;
};

constexpr Entry kEntries[] = {
    {kGoodImage, kGood.data(), kGood.size()},
    {kRgbaImage, kRgba.data(), kRgba.size()},
    {kInterlacedImage, kInterlaced.data(), kInterlaced.size()},
    {kSixteenBitImage, kSixteenBit.data(), kSixteenBit.size()},
    {kTransparentImage, kTransparent.data(), kTransparent.size()},
    {kNotAPng, kGarbage.data(), kGarbage.size()},
    {kTruncatedImage, kGood.data(), kTruncatedSize},
};
constexpr std::size_t kCount = std::size(kEntries);

constexpr std::size_t tableSize() {
  std::size_t size = HDI_RESOURCE_HEADER_SIZE + HDI_RESOURCE_ENTRY_SIZE * kCount;
  for (const Entry& e : kEntries) size += e.size;
  return size;
}

constexpr std::array<std::uint8_t, tableSize()> makeTable() {
  std::array<std::uint8_t, tableSize()> table{};
  std::size_t at = 0;
  const auto u32 = [&](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) table[at++] = static_cast<std::uint8_t>(v >> shift);
  };
  for (const char* m = HDI_RESOURCE_MAGIC; *m != '\0'; ++m)
    table[at++] = static_cast<std::uint8_t>(*m);
  u32(kCount);
  std::size_t offset = HDI_RESOURCE_HEADER_SIZE + HDI_RESOURCE_ENTRY_SIZE * kCount;
  for (const Entry& e : kEntries) {
    for (char c : {'P', 'N', 'G', 'I'}) table[at++] = static_cast<std::uint8_t>(c);
    u32(static_cast<std::uint32_t>(e.id));
    u32(HDI_LANGUAGE_EN_US);
    u32(static_cast<std::uint32_t>(offset));
    u32(static_cast<std::uint32_t>(e.size));
    offset += e.size;
  }
  for (const Entry& e : kEntries) {
    for (std::size_t i = 0; i < e.size; ++i) table[at++] = e.bytes[i];
  }
  return table;
}

}  // namespace
}  // namespace dialogs_test

[[gnu::section(HDI_RESOURCE_SECTION),
  gnu::used]] constexpr std::array<std::uint8_t, dialogs_test::tableSize()>
    kTestResourceTable = dialogs_test::makeTable();
