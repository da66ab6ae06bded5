#include "host/app/selection.hpp"

#include <stdexcept>

namespace host {
namespace {

constexpr std::int32_t kBothBits = kSelected | kFullySelected;

bool draws(const Art& art) {
  return art.kind == ArtKind::Path || art.kind == ArtKind::Text || art.kind == ArtKind::Image;
}

bool reachable(const Art& art) {
  for (const Art* a = &art; a; a = a->parent)
    if (a->attributes & (kHidden | kLocked)) return false;
  return true;
}

void clear(Art& art) {
  art.attributes &= ~kBothBits;
  for (auto& child : art.children) clear(*child);
}

std::size_t selectDrawingArt(Art& art) {
  if (draws(art)) {
    // Art named twice counts once.
    if (!reachable(art) || (art.attributes & kBothBits) == kBothBits) return 0;
    art.attributes |= kBothBits;
    return 1;
  }
  std::size_t count = 0;
  for (auto& child : art.children) count += selectDrawingArt(*child);
  return count;
}

}  // namespace

void selectNone(Document& document) {
  for (auto& layer : document.layers) clear(*layer);
}

std::size_t selectAll(Document& document) {
  selectNone(document);
  std::size_t count = 0;
  for (auto& layer : document.layers) count += selectDrawingArt(*layer);
  return count;
}

std::size_t selectIds(Document& document, const std::vector<std::string>& ids) {
  std::vector<Art*> found;
  for (const auto& id : ids) {
    Art* art = document.findById(id);
    if (!art) {
      for (auto& layer : document.layers)
        if (layer->id == id) art = layer.get();
    }
    if (!art) throw std::invalid_argument("the document has no art with id \"" + id + "\"");
    found.push_back(art);
  }
  selectNone(document);
  std::size_t count = 0;
  for (Art* art : found) count += selectDrawingArt(*art);
  return count;
}

}  // namespace host
