#include "host/document/document.hpp"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {

Art* insertAt(std::list<std::unique_ptr<Art>>& siblings,
              std::list<std::unique_ptr<Art>>::iterator at, Art* parent, std::unique_ptr<Art> art) {
  art->parent = parent;
  const auto placed = siblings.insert(at, std::move(art));
  (*placed)->position = placed;
  return placed->get();
}

bool isContainer(const Art& art) {
  return art.kind == ArtKind::Layer || art.kind == ArtKind::Group;
}

[[noreturn]] void notHere() {
  throw std::invalid_argument("insertNextTo: the reference art is not in this document");
}

// Frees nested art from the bottom up: destroying a deep tree through its
// owners' destructors would recurse once per level.
void releaseFlat(std::list<std::unique_ptr<Art>>& top) {
  std::vector<std::unique_ptr<Art>> pending;
  for (auto& art : top) pending.push_back(std::move(art));
  top.clear();
  while (!pending.empty()) {
    std::unique_ptr<Art> art = std::move(pending.back());
    pending.pop_back();
    for (auto& child : art->children) pending.push_back(std::move(child));
    art->children.clear();
  }
}

}  // namespace

Document::Document() {
  layers.push_back(std::make_unique<Art>(ArtKind::Layer));
}

Document::~Document() {
  for (auto& layer : layers) releaseFlat(layer->children);
}

Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&& other) noexcept {
  if (this != &other) {
    for (auto& layer : layers) releaseFlat(layer->children);
    layers = std::move(other.layers);
    width = other.width;
    height = other.height;
    viewBox = std::move(other.viewBox);
    path = std::move(other.path);
    source = std::move(other.source);
    root = other.root;
    rootTransform = other.rootTransform;
    userSpaces = std::move(other.userSpaces);
    notes = std::move(other.notes);
  }
  return *this;
}

std::vector<Art*> Document::allArt() const {
  std::vector<Art*> all;
  forEachArt([&](Art& art) { all.push_back(&art); });
  return all;
}

Art* Document::insertNextTo(Art& reference, std::unique_ptr<Art> art, bool above) {
  const bool layer = reference.kind == ArtKind::Layer;
  if (!art || (art->kind == ArtKind::Layer) != layer) {
    throw std::invalid_argument(
        "insertNextTo: a layer goes next to a layer, other art next to art");
  }
  if (layer) {
    const auto at = std::find_if(layers.begin(), layers.end(), [&](const std::unique_ptr<Art>& a) {
      return a.get() == &reference;
    });
    if (at == layers.end()) notHere();
    return layers.insert(above ? std::next(at) : at, std::move(art))->get();
  }
  // A compound path is one outline: art next to a member goes next to it.
  Art* ref = &reference;
  while (isMember(*ref)) ref = ref->parent;
  if (!ref->parent || ref->position == std::list<std::unique_ptr<Art>>::iterator{} ||
      ref->position->get() != ref) {
    notHere();
  }
  return insertAt(ref->parent->children, above ? std::next(ref->position) : ref->position,
                  ref->parent, std::move(art));
}

Art* Document::insertInside(Art& group, std::unique_ptr<Art> art, bool onTop) {
  if (!art || !isContainer(group) || art->kind == ArtKind::Layer) {
    throw std::invalid_argument("insertInside: art goes inside a group or layer");
  }
  auto& children = group.children;
  return insertAt(children, onTop ? children.end() : children.begin(), &group, std::move(art));
}

Art* appendChild(Art& container, std::unique_ptr<Art> art) {
  return insertAt(container.children, container.children.end(), &container, std::move(art));
}

Art* Document::findById(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const auto& layer : layers)
    if (layer->id == id) return layer.get();
  Art* found = nullptr;
  forEachArt([&](Art& art) {
    if (!found && art.id == id) found = &art;
  });
  return found;
}

}  // namespace host
