#include "host/document/document.hpp"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {

void collect(const Art& container, std::vector<Art*>& into) {
  for (const auto& child : container.children) {
    into.push_back(child.get());
    collect(*child, into);
  }
}

template <class Arts>
Art* findIn(const Arts& arts, const std::string& id) {
  for (const auto& art : arts) {
    if (art->id == id) return art.get();
    if (Art* found = findIn(art->children, id)) return found;
  }
  return nullptr;
}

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

}  // namespace

Document::Document() {
  layers.push_back(std::make_unique<Art>(ArtKind::Layer));
}

std::vector<Art*> Document::allArt() const {
  std::vector<Art*> all;
  for (const auto& layer : layers) collect(*layer, all);
  return all;
}

Art* Document::insertNextTo(Art& ref, std::unique_ptr<Art> art, bool above) {
  const bool layer = ref.kind == ArtKind::Layer;
  if (!art || (art->kind == ArtKind::Layer) != layer) {
    throw std::invalid_argument(
        "insertNextTo: a layer goes next to a layer, other art next to art");
  }
  // Built only when thrown: insertion next to art is the host's busiest edit.
  const auto notHere = [] {
    return std::invalid_argument("insertNextTo: the reference art is not in this document");
  };
  if (layer) {
    const auto at = std::find_if(layers.begin(), layers.end(),
                                 [&](const std::unique_ptr<Art>& a) { return a.get() == &ref; });
    if (at == layers.end()) throw notHere();
    return layers.insert(above ? std::next(at) : at, std::move(art))->get();
  }
  if (!ref.parent || ref.position == std::list<std::unique_ptr<Art>>::iterator{} ||
      ref.position->get() != &ref) {
    throw notHere();
  }
  return insertAt(ref.parent->children, above ? std::next(ref.position) : ref.position, ref.parent,
                  std::move(art));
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
  return findIn(layers, id);
}

}  // namespace host
