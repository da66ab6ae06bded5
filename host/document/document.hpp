// The host's document: layers, groups and art in paint order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/document/art_id.hpp"
#include "host/document/art_memory.hpp"
#include "host/document/segment_list.hpp"
#include "host/document/shared_style.hpp"

namespace host {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

// A transform that is mostly the identity, held only where it is not.
class SparseMatrix {
 public:
  SparseMatrix() = default;
  SparseMatrix& operator=(const Matrix& m);
  operator const Matrix&() const { return matrix_ ? *matrix_ : identity(); }
  friend bool operator==(const SparseMatrix& a, const SparseMatrix& b) {
    return static_cast<const Matrix&>(a) == static_cast<const Matrix&>(b);
  }

 private:
  static const Matrix& identity();
  std::unique_ptr<Matrix> matrix_;
};

// The transform that applies second, then first.
Matrix operator*(const Matrix& first, const Matrix& second);
Point apply(const Matrix& m, Point p);

// Path: one outline. CompoundPath: one outline of several member paths (its
// children), as one element of the file. Image and Placed: drawn art that is
// no path (images, use, foreign objects).
enum class ArtKind : std::uint8_t { Layer, Group, Path, CompoundPath, Text, Image, Placed };

// Attribute bits, as the host's art suite reports them.
inline constexpr std::int32_t kSelected = 0x1;
inline constexpr std::int32_t kLocked = 0x2;
inline constexpr std::int32_t kHidden = 0x4;
inline constexpr std::int32_t kFullySelected = 0x8;

// What changed since the art was read, so that a save rewrites only that.
inline constexpr std::uint8_t kReversed = 0x1;  // toggled by each reversal
inline constexpr std::uint8_t kReshaped = 0x2;  // segments or closedness set
inline constexpr std::uint8_t kRestyled = 0x4;  // paint style set
inline constexpr std::uint8_t kMoved = 0x8;     // text or placed art transformed

// Where art's element starts in the document's source: the offset of its '<'
// plus one, 0 for art that was not read from the file (new art, the members of
// a compound path, layers without an element of their own).
using SourceOffset = std::uint64_t;

class Art;

// The art inside a layer, group or compound path, bottom to top, which it
// owns. Linked through the art itself: art is added next to other art in
// constant time and with no allocation, however large the document grows.
class ArtChildren {
 public:
  template <class A>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Art;
    using difference_type = std::ptrdiff_t;
    using pointer = A*;
    using reference = A&;
    Iterator() = default;
    explicit Iterator(A* at) : at_(at) {}
    A& operator*() const { return *at_; }
    A* operator->() const { return at_; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(Iterator, Iterator) = default;

   private:
    A* at_ = nullptr;
  };
  using iterator = Iterator<Art>;
  using const_iterator = Iterator<const Art>;

  ArtChildren() = default;
  ArtChildren(const ArtChildren&) = delete;
  ArtChildren& operator=(const ArtChildren&) = delete;
  // Frees nested art without recursion: files nest groups thousands deep.
  ~ArtChildren();

  bool empty() const { return !first_; }
  std::size_t size() const;
  Art* first() const { return first_; }
  Art* last() const { return last_; }
  Art& front() const { return *first_; }
  Art& back() const { return *last_; }
  iterator begin() { return iterator(first_); }
  iterator end() { return iterator(); }
  const_iterator begin() const { return const_iterator(first_); }
  const_iterator end() const { return const_iterator(); }

  // Puts art below before, or on top when before is null; returns it.
  Art* insert(Art* before, std::unique_ptr<Art> art);

 private:
  Art* first_ = nullptr;
  Art* last_ = nullptr;
};

class Art {
 public:
  ArtKind kind;
  bool closed = false;              // path art
  std::uint8_t changes = 0;         // kReversed | ...
  std::int32_t attributes = 0;      // kSelected | ...
  std::int32_t attributesRead = 0;  // the selection bits the file gave
  // The host's handle table entry for this art, 0 while no plug-in was handed it.
  std::uint32_t handleSlot = 0;
  SourceOffset source = 0;
  ArtId id;               // the element's id, empty when it had none
  Art* parent = nullptr;  // null for a layer
  // Layers, groups and compound paths: bottom to top.
  ArtChildren children;

  // Path art (and a compound path's style, which its members share).
  SegmentList segments;
  SharedStyle style;

  // Text, image and placed art: the transform applied since it was read, in
  // SVG coordinates (y down). A save writes it in front of the element's own.
  SparseMatrix placement;

  explicit Art(ArtKind k) : kind(k) {}
  static void* operator new(std::size_t size) {
    static_assert(alignof(Art) <= art_memory::kAlignment);
    return art_memory::allocate(size);
  }
  static void operator delete(void* art, std::size_t size) noexcept {
    art_memory::deallocate(art, size);
  }
  bool fromSource() const { return source != 0; }
  std::size_t sourceBegin() const { return static_cast<std::size_t>(source - 1); }
  // The art next above and below this one in its parent; null at the ends and for layers.
  Art* above() const { return above_; }
  Art* below() const { return below_; }

 private:
  friend class ArtChildren;
  Art* below_ = nullptr;
  Art* above_ = nullptr;
};

template <class A>
ArtChildren::Iterator<A>& ArtChildren::Iterator<A>::operator++() {
  at_ = at_->above();
  return *this;
}

// A member path of a compound path.
inline bool isMember(const Art& art) {
  return art.parent && art.parent->kind == ArtKind::CompoundPath;
}

class Document {
 public:
  // The document's layers, bottom to top. A document always has at least one.
  std::vector<std::unique_ptr<Art>> layers;
  double width = 0, height = 0;  // the SVG canvas; 0 when the file gave none or a relative one
  std::string viewBox;           // as the file gave it, empty when none
  std::string path;              // the file it was opened from
  // The file's bytes as read; a save writes them again around what changed.
  // Empty for a document that was not read from a file.
  std::string source;
  SourceOffset root = 0;  // the root element in source
  // From the user space of the root's contents, and of groups' contents where
  // it differs, to document coordinates before y is negated; a save maps new
  // and changed art back through them.
  Matrix rootTransform;
  std::unordered_map<const Art*, Matrix> userSpaces;
  // What the host kept untouched because it cannot work it out exactly, one
  // line each, naming the element.
  std::vector<std::string> notes;

  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Every art in paint order, bottom to top, depth-first: a group before its
  // contents, a compound path before its members. Layers are not included.
  std::vector<Art*> allArt() const;
  // Calls visit(art) for every art in the order of allArt().
  template <class Visit>
  void forEachArt(Visit&& visit) const;
  // Inserts art above (true) or below (false) ref, in ref's parent; returns it.
  // Next to a member of a compound path means next to the compound path.
  // A layer goes next to a layer. Throws std::invalid_argument when ref is not
  // in this document, or art and ref are not both layers or both not layers.
  Art* insertNextTo(Art& ref, std::unique_ptr<Art> art, bool above);
  // Inserts art at the top or bottom of group or layer.
  // (appendChild does the same without a document, for art not yet in one.) Throws
  // std::invalid_argument when group is neither, or art is a layer.
  Art* insertInside(Art& group, std::unique_ptr<Art> art, bool onTop);
  // Finds a layer or art by id, null when none.
  Art* findById(const std::string& id) const;
  // The path art inserted by the two functions above, members of compound
  // paths included: counted as it comes, not by a walk over the document.
  std::size_t pathCount() const { return pathCount_; }

 private:
  std::size_t pathCount_ = 0;
};

template <class Visit>
void Document::forEachArt(Visit&& visit) const {
  // Without recursion: documents nest as deep as their files do. Each entry is
  // the next art to visit at one level.
  std::vector<Art*> stack;
  for (const auto& layer : layers) {
    stack.push_back(layer->children.first());
    while (!stack.empty()) {
      Art*& next = stack.back();
      if (!next) {
        stack.pop_back();
        continue;
      }
      Art& art = *next;
      next = art.above();
      visit(art);
      if (!art.children.empty()) stack.push_back(art.children.first());
    }
  }
}

// Adds art at the top of container, setting its parent.
Art* appendChild(Art& container, std::unique_ptr<Art> art);

// The same outline run the other way: segments in reverse order, each one's
// handles swapped; marks the path reversed. Does nothing to art that is not a path.
void reversePath(Art& path);
// Applies m to every point of the art, and of its contents for a group or layer;
// stroke widths and dashes are multiplied by lineScale. Text, image and placed
// art take m into their placement.
void transformArt(Art& art, const Matrix& m, double lineScale);

}  // namespace host
