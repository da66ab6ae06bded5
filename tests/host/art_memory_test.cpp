// Art and its segments live in slabs of blocks: these would catch blocks handed
// out twice, carved across each other, or slabs freed while still in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/document/art_memory.hpp"
#include "host/document/document.hpp"

namespace host {
namespace {

std::vector<std::unique_ptr<Art>> made(std::size_t count, std::uint32_t firstMark) {
  std::vector<std::unique_ptr<Art>> arts;
  for (std::size_t i = 0; i < count; ++i) {
    arts.push_back(std::make_unique<Art>(ArtKind::Path));
    arts.back()->handleSlot = firstMark + static_cast<std::uint32_t>(i);
    arts.back()->id = "a";
  }
  return arts;
}

void expectMarks(const std::vector<std::unique_ptr<Art>>& arts, std::uint32_t firstMark) {
  for (std::size_t i = 0; i < arts.size(); ++i)
    ASSERT_EQ(arts[i]->handleSlot, firstMark + i) << "art " << i << " shares its memory";
}

TEST(ArtMemory, ArtMadeAcrossManySlabsKeepsItsOwnMemoryWhileOthersComeAndGo) {
  auto first = made(20000, 0);
  auto second = made(20000, 100000);
  // Every other art goes; what comes next reuses their blocks, not the living ones'.
  for (std::size_t i = 0; i < first.size(); i += 2) first[i].reset();
  auto third = made(15000, 200000);
  expectMarks(second, 100000);
  expectMarks(third, 200000);
  for (std::size_t i = 1; i < first.size(); i += 2) ASSERT_EQ(first[i]->handleSlot, i);
}

TEST(ArtMemory, BlocksOfEverySizeKeepTheirBytesWhileOthersOfTheirSizeComeAndGo) {
  struct Block {
    std::byte* at;
    std::size_t size;
    std::byte mark;
  };
  std::vector<Block> blocks;
  for (int round = 0; round < 40; ++round)
    for (std::size_t size = 1; size <= 600; size += 7) {
      const auto mark = static_cast<std::byte>(blocks.size() % 251);
      auto* at = static_cast<std::byte*>(art_memory::allocate(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % art_memory::kAlignment, 0u);
      std::fill_n(at, size, mark);
      blocks.push_back({at, size, mark});
    }
  // Every third block goes and its memory is taken again by new ones.
  for (std::size_t i = 0; i < blocks.size(); i += 3)
    art_memory::deallocate(blocks[i].at, blocks[i].size);
  for (std::size_t i = 0; i < blocks.size(); i += 3) {
    blocks[i].at = static_cast<std::byte*>(art_memory::allocate(blocks[i].size));
    std::fill_n(blocks[i].at, blocks[i].size, blocks[i].mark);
  }
  for (const Block& b : blocks) {
    ASSERT_EQ(std::count(b.at, b.at + b.size, b.mark), static_cast<std::ptrdiff_t>(b.size))
        << "a block of " << b.size << " bytes shares its memory";
    art_memory::deallocate(b.at, b.size);
  }
}

TEST(ArtMemory, ADocumentClosedAndOpenedAgainStartsOverInFreshBlocks) {
  for (int round = 0; round < 3; ++round) {
    Document document;
    Art& layer = *document.layers.front();
    for (std::uint32_t i = 0; i < 10000; ++i) {
      auto art = std::make_unique<Art>(ArtKind::Path);
      art->handleSlot = i;
      document.insertInside(layer, std::move(art), /*onTop=*/true);
    }
    std::uint32_t expected = 0;
    for (const Art& art : layer.children) ASSERT_EQ(art.handleSlot, expected++);
  }
}

}  // namespace
}  // namespace host
