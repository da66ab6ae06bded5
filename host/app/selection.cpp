/*
 * Sets and clears the selected and fully-selected bits on a document's art trees. eachWithin walks
 * with an explicit stack, and the visitor's result decides whether an art's children are visited.
 * Selecting stops at the first drawing art on each branch and marks it with its direct children,
 * so a compound path's members are selected with it but counted once.
 */
#include "host/app/selection.hpp"

#include <stdexcept>
#include <vector>

namespace host {
namespace {

// The two bits are always set and cleared together.
constexpr std::int32_t kBothBits = kSelected | kFullySelected;

bool draws(const Art& art) {
  return art.kind != ArtKind::Layer && art.kind != ArtKind::Group;
}

// Walks parents up to the top, so a hidden or locked group or layer excludes everything inside it.
bool reachable(const Art& art) {
  for (const Art* a = &art; a; a = a->parent)
    if (a->attributes & (kHidden | kLocked)) return false;
  return true;
}

// Art and everything inside it, without recursion: groups nest as deep as files do.
template <class Visit>
void eachWithin(Art& top, Visit&& visit) {
  std::vector<Art*> pending{&top};
  while (!pending.empty()) {
    Art* art = pending.back();
    pending.pop_back();
    if (!visit(*art)) continue;
    // Children go on the stack last to first, so they are visited first to last.
    for (Art* child = art->children.last(); child; child = child->below()) pending.push_back(child);
  }
}

void clear(Art& top) {
  eachWithin(top, [](Art& art) {
    art.attributes &= ~kBothBits;
    return true;
  });
}

// Selects the drawing art in top; a compound path's members with it.
std::size_t selectDrawingArt(Art& top) {
  std::size_t count = 0;
  eachWithin(top, [&](Art& art) {
    if (!draws(art)) return true;
    // Art named twice counts once.
    if (!reachable(art) || (art.attributes & kBothBits) == kBothBits) return false;
    art.attributes |= kBothBits;
    for (Art& member : art.children) member.attributes |= kBothBits;
    ++count;
    // Not descending: the art's direct children were marked just above.
    return false;
  });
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
      // Art ids are tried first, then layer ids; with duplicate layer ids the last match wins.
      for (auto& layer : document.layers)
        if (layer->id == id) art = layer.get();
    }
    if (!art) throw std::invalid_argument("the document has no art with id \"" + id + "\"");
    found.push_back(art);
  }
  // Every id is resolved before the selection is cleared, so an unknown id throws with the old
  // selection intact.
  selectNone(document);
  std::size_t count = 0;
  for (Art* art : found) count += selectDrawingArt(*art);
  return count;
}

}  // namespace host
