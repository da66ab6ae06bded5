// The open document and the art handles the host has handed out for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/hdi_types.h"
#include "host/document/document.hpp"

namespace host {

// A handle is a slot of a table and the generation of the document it was
// handed out for, so that checking one is two comparisons and an index, however
// large the document, and a handle of a closed document never finds art of the
// next one at the same address.
class DocumentHolder {
 public:
  Document* current() const { return document_.get(); }
  // Makes document the current one; the previous one closes and its handles go stale.
  void replace(std::unique_ptr<Document> document);

  // The handle of art of the current document: the same one each time it is asked.
  HdiArtHandle handleOf(Art& art);
  // The art behind a handle of the current document; null for a handle of a
  // closed or replaced document and for anything that is no handle.
  Art* artOf(HdiArtHandle handle) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(handle);
    if ((bits >> 32) != (kTag | generation_)) return nullptr;
    const auto slot = static_cast<std::uint32_t>(bits);
    return slot - 1 < slots_.size() ? slots_[slot - 1].art : nullptr;
  }

  // Records art that a plug-in created; returns its number (1, 2, ...).
  int noteCreated(Art& art);
  int createdCount() const { return createdCount_; }
  // "#id", "new 3" or "unnamed path", for messages and the transcript.
  std::string describe(const Art& art) const;

 private:
  static_assert(sizeof(std::uintptr_t) == 8, "handles hold a slot and a generation");
  // Bit 63 of the handle: never set in a user-space address, so no pointer passes for a handle.
  static constexpr std::uint64_t kTag = std::uint64_t{1} << 31;

  struct Slot {
    Art* art;
    int created;  // its number when a plug-in created it, else 0
  };
  Slot* slotOf(const Art& art);
  const Slot* slotOf(const Art& art) const;

  std::unique_ptr<Document> document_;
  std::vector<Slot> slots_;       // slot k at index k - 1
  std::uint64_t generation_ = 1;  // below kTag
  int createdCount_ = 0;
};

// "layer", "group", "path", "compound path", "text", "image", "placed".
const char* artKindName(ArtKind kind);

}  // namespace host
