/*
 * Keeps the open document and a table of handed-out art. The slot number is stored on the art
 * itself, and a handle packs the tagged generation in its upper 32 bits and that slot number in
 * its lower 32. replace empties the table and moves to a new generation, so artOf rejects every
 * older handle. noteCreated and describe use the same slots to number plug-in-created art.
 */
#include "host/app/document_holder.hpp"

#include <utility>

namespace host {

void DocumentHolder::replace(std::unique_ptr<Document> document) {
  slots_.clear();
  // Frees the table's memory too, which may have held a slot for every art of a large document.
  slots_.shrink_to_fit();
  createdCount_ = 0;
  // Wraps to 1 before reaching kTag, so the generation never touches the tag bit.
  generation_ = generation_ + 1 < kTag ? generation_ + 1 : 1;
  document_ = std::move(document);
}

const DocumentHolder::Slot* DocumentHolder::slotOf(const Art& art) const {
  // The field may hold a slot of a holder the art was never in; the table has the last word.
  const std::uint32_t slot = art.handleSlot;
  // A slot of 0 wraps to 0xFFFFFFFF and fails the range check. The pointer comparison rejects a
  // number left over from another holder or a cleared table.
  return slot - 1 < slots_.size() && slots_[slot - 1].art == &art ? &slots_[slot - 1] : nullptr;
}

DocumentHolder::Slot* DocumentHolder::slotOf(const Art& art) {
  return const_cast<Slot*>(std::as_const(*this).slotOf(art));
}

HdiArtHandle DocumentHolder::handleOf(Art& art) {
  if (!slotOf(art)) {
    slots_.push_back(Slot{&art, 0});
    art.handleSlot = static_cast<std::uint32_t>(slots_.size());
  }
  // For example, generation 2 and slot 5 give 0x8000000200000005.
  return reinterpret_cast<HdiArtHandle>(((kTag | generation_) << 32) | art.handleSlot);
}

int DocumentHolder::noteCreated(Art& art) {
  handleOf(art);
  // handleOf has just made sure the slot exists, so slotOf is non-null here.
  slotOf(art)->created = ++createdCount_;
  return createdCount_;
}

std::string DocumentHolder::describe(const Art& art) const {
  if (!art.id.empty()) return "#" + art.id.str();
  if (const Slot* slot = slotOf(art); slot && slot->created > 0)
    return "new " + std::to_string(slot->created);
  return std::string("unnamed ") + artKindName(art.kind);
}

const char* artKindName(ArtKind kind) {
  switch (kind) {
    case ArtKind::Layer:
      return "layer";
    case ArtKind::Group:
      return "group";
    case ArtKind::Path:
      return "path";
    case ArtKind::CompoundPath:
      return "compound path";
    case ArtKind::Text:
      return "text";
    case ArtKind::Image:
      return "image";
    case ArtKind::Placed:
      return "placed";
  }
  return "art";
}

}  // namespace host
