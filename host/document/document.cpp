/*
 * Builds and edits the document's tree of art. Layers are held in a vector of owners. The art
 * inside each layer, group or compound path is chained through its own below_ and above_ links by
 * ArtChildren. insertNextTo and insertInside check where art may go, add the paths it brings to
 * pathCount_, then link it in through insertAt, which also sets its parent. Freeing, counting and
 * searching walk those links with loops, not recursion.
 */
#include "host/document/document.hpp"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {

// Links art below before, or on top when before is null; siblings takes ownership and parent
// becomes the art's parent.
Art* insertAt(ArtChildren& siblings, Art* before, Art* parent, std::unique_ptr<Art> art) {
  art->parent = parent;
  return siblings.insert(before, std::move(art));
}

bool isContainer(const Art& art) {
  return art.kind == ArtKind::Layer || art.kind == ArtKind::Group;
}

// Art comes in mostly alone: a walk only for the rare art with contents.
std::size_t pathsIn(const Art& top) {
  // Art with no contents counts 1 if it is a path and 0 otherwise. Otherwise a stack counts every
  // Path from top down: a compound path with three member paths gives 3, since the compound path
  // itself is not a Path.
  if (top.children.empty()) return top.kind == ArtKind::Path ? 1 : 0;
  std::size_t paths = 0;
  std::vector<const Art*> pending{&top};
  while (!pending.empty()) {
    const Art* art = pending.back();
    pending.pop_back();
    if (art->kind == ArtKind::Path) ++paths;
    for (const Art& child : art->children) pending.push_back(&child);
  }
  return paths;
}

[[noreturn]] void notHere() {
  throw std::invalid_argument("insertNextTo: the reference art is not in this document");
}

}  // namespace

SparseMatrix& SparseMatrix::operator=(const Matrix& m) {
  // The identity holds no allocation: assigning Matrix{} frees any held matrix, and the conversion
  // then returns the shared static identity.
  if (m == Matrix{}) {
    matrix_.reset();
  } else if (matrix_) {
    *matrix_ = m;
  } else {
    matrix_ = std::make_unique<Matrix>(m);
  }
  return *this;
}

const Matrix& SparseMatrix::identity() {
  static const Matrix m;
  return m;
}

ArtChildren::~ArtChildren() {
  // The art still to free, chained through their own links: each one's
  // children join the chain before it goes, so no destructor nests.
  Art* pending = first_;
  first_ = last_ = nullptr;
  while (pending) {
    // Deleted at the end of this pass, after its above_ link is read and its children are spliced
    // into the chain; its own ArtChildren is empty by then, so its destructor frees nothing.
    std::unique_ptr<Art> art(pending);
    pending = art->above_;
    ArtChildren& inner = art->children;
    // Puts the children in front of the rest: pending A then B, with A holding x and y, becomes x,
    // y, B.
    if (inner.first_) {
      inner.last_->above_ = pending;
      pending = inner.first_;
      inner.first_ = inner.last_ = nullptr;
    }
  }
}

std::size_t ArtChildren::size() const {
  std::size_t n = 0;
  for (const Art* a = first_; a; a = a->above_) ++n;
  return n;
}

Art* ArtChildren::insert(Art* before, std::unique_ptr<Art> owned) {
  Art* art = owned.release();
  // With before null the art goes above last_; otherwise it goes between before and the art below
  // it. first_ or last_ is updated when there is no neighbour on that side.
  Art* below = before ? before->below_ : last_;
  art->below_ = below;
  art->above_ = before;
  (below ? below->above_ : first_) = art;
  (before ? before->below_ : last_) = art;
  return art;
}

Document::Document() {
  // A new document starts with one empty layer, so that layers is never empty.
  layers.push_back(std::make_unique<Art>(ArtKind::Layer));
}

Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

std::vector<Art*> Document::allArt() const {
  std::vector<Art*> all;
  forEachArt([&](Art& art) { all.push_back(&art); });
  return all;
}

Art* Document::insertNextTo(Art& reference, std::unique_ptr<Art> art, bool above) {
  const bool layer = reference.kind == ArtKind::Layer;
  // Layers are placed only in the layers vector and other art only among children, so art and
  // reference must agree.
  if (!art || (art->kind == ArtKind::Layer) != layer) {
    throw std::invalid_argument(
        "insertNextTo: a layer goes next to a layer, other art next to art");
  }
  if (layer) {
    const auto at = std::find_if(layers.begin(), layers.end(), [&](const std::unique_ptr<Art>& a) {
      return a.get() == &reference;
    });
    if (at == layers.end()) notHere();
    // Counted only after the reference is found, so a throw leaves pathCount_ unchanged.
    pathCount_ += pathsIn(*art);
    return layers.insert(above ? std::next(at) : at, std::move(art))->get();
  }
  // A compound path is one outline: art next to a member goes next to it.
  Art* ref = &reference;
  while (isMember(*ref)) ref = ref->parent;
  if (!ref->parent) notHere();
  pathCount_ += pathsIn(*art);
  // Above means below ref's upper neighbour; when ref is on top that neighbour is null, which puts
  // the art on top.
  return insertAt(ref->parent->children, above ? ref->above() : ref, ref->parent, std::move(art));
}

Art* Document::insertInside(Art& group, std::unique_ptr<Art> art, bool onTop) {
  if (!art || !isContainer(group) || art->kind == ArtKind::Layer) {
    throw std::invalid_argument("insertInside: art goes inside a group or layer");
  }
  pathCount_ += pathsIn(*art);
  auto& children = group.children;
  // Bottom means below the current first child; in an empty container first() is null, which puts
  // the art on top, the same place.
  return insertAt(children, onTop ? nullptr : children.first(), &group, std::move(art));
}

// Unlike the two members above, this changes no document's pathCount_.
Art* appendChild(Art& container, std::unique_ptr<Art> art) {
  return insertAt(container.children, nullptr, &container, std::move(art));
}

Art* Document::findById(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const auto& layer : layers)
    if (layer->id == id) return layer.get();
  // Layers are checked first because forEachArt leaves them out. The walk cannot stop early, so
  // found keeps the first match in paint order.
  Art* found = nullptr;
  forEachArt([&](Art& art) {
    if (!found && art.id == id) found = &art;
  });
  return found;
}

}  // namespace host
