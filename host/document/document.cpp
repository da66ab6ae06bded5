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

Art* findIn(const std::vector<std::unique_ptr<Art>>& arts, const std::string& id) {
  for (const auto& art : arts) {
    if (art->id == id) return art.get();
    if (Art* found = findIn(art->children, id)) return found;
  }
  return nullptr;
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
  const auto notHere =
      std::invalid_argument("insertNextTo: the reference art is not in this document");
  if (!layer && !ref.parent) throw notHere;
  auto& siblings = layer ? layers : ref.parent->children;
  const auto at = std::find_if(siblings.begin(), siblings.end(),
                               [&](const std::unique_ptr<Art>& a) { return a.get() == &ref; });
  if (at == siblings.end()) throw notHere;
  art->parent = ref.parent;
  return siblings.insert(above ? std::next(at) : at, std::move(art))->get();
}

Art* Document::insertInside(Art& group, std::unique_ptr<Art> art, bool onTop) {
  if (!art || !isContainer(group) || art->kind == ArtKind::Layer) {
    throw std::invalid_argument("insertInside: art goes inside a group or layer");
  }
  art->parent = &group;
  auto& children = group.children;
  return children.insert(onTop ? children.end() : children.begin(), std::move(art))->get();
}

Art* Document::findById(const std::string& id) const {
  if (id.empty()) return nullptr;
  return findIn(layers, id);
}

}  // namespace host
