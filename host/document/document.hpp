// The host's document: layers, groups and art in paint order.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

// Document coordinates: y grows upward (SVG files are read and written with y negated).
struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Segment {
  Point p;
  Point in;
  Point out;
  bool corner = true;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Color {
  // PaintServer: a gradient or pattern, paint with no single colour.
  enum class Kind { None, Gray, Rgb, PaintServer };
  Kind kind = Kind::None;
  double gray = 0;  // ink amount: 0 white, 1 black
  double red = 0, green = 0, blue = 0;
  friend bool operator==(const Color&, const Color&) = default;

  static Color fromRgb(double r, double g, double b) {
    Color c;
    c.kind = Kind::Rgb;
    c.red = r;
    c.green = g;
    c.blue = b;
    return c;
  }
};

struct PaintStyle {
  bool fillPaint = false;
  Color fillColor;
  bool fillOverprint = false;
  bool strokePaint = false;
  Color strokeColor;
  bool strokeOverprint = false;
  double strokeWidth = 1.0;
  std::vector<double> dash;
  double dashOffset = 0;
  int cap = 0;   // 0 butt, 1 round, 2 projecting
  int join = 0;  // 0 miter, 1 round, 2 bevel
  double miterLimit = 4.0;
  bool evenOdd = false;
  double resolution = 800.0;
  friend bool operator==(const PaintStyle&, const PaintStyle&) = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

// The transform that applies second, then first.
Matrix operator*(const Matrix& first, const Matrix& second);
Point apply(const Matrix& m, Point p);

// Path: one outline. CompoundPath: one outline of several member paths (its
// children), as one element of the file. Image and Placed: drawn art that is
// no path (images, use, foreign objects).
enum class ArtKind { Layer, Group, Path, CompoundPath, Text, Image, Placed };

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
  std::string id;         // the element's id, empty when it had none
  Art* parent = nullptr;  // null for a layer
  // Layers, groups and compound paths: bottom to top. A list, so that art is
  // added next to other art in constant time however large the document grows.
  std::list<std::unique_ptr<Art>> children;
  // Where this art stands in its parent's children; set by whoever adds it.
  std::list<std::unique_ptr<Art>>::iterator position;

  // Path art (and a compound path's style, which its members share).
  std::vector<Segment> segments;
  PaintStyle style;

  // Text, image and placed art: the transform applied since it was read, in
  // SVG coordinates (y down). A save writes it in front of the element's own.
  Matrix placement;

  explicit Art(ArtKind k) : kind(k) {}
  bool fromSource() const { return source != 0; }
  std::size_t sourceBegin() const { return static_cast<std::size_t>(source - 1); }
};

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
  // (appendChild does the same without a document, for readers building one.) Throws
  // std::invalid_argument when group is neither, or art is a layer.
  Art* insertInside(Art& group, std::unique_ptr<Art> art, bool onTop);
  // Finds a layer or art by id, null when none.
  Art* findById(const std::string& id) const;
};

template <class Visit>
void Document::forEachArt(Visit&& visit) const {
  // Without recursion: documents nest as deep as their files do.
  using It = std::list<std::unique_ptr<Art>>::const_iterator;
  std::vector<std::pair<It, It>> stack;
  for (const auto& layer : layers) {
    stack.emplace_back(layer->children.begin(), layer->children.end());
    while (!stack.empty()) {
      auto& [it, end] = stack.back();
      if (it == end) {
        stack.pop_back();
        continue;
      }
      Art& art = **it;
      ++it;
      visit(art);
      if (!art.children.empty()) stack.emplace_back(art.children.begin(), art.children.end());
    }
  }
}

// Adds art at the top of container, setting its parent and position.
Art* appendChild(Art& container, std::unique_ptr<Art> art);

// The same outline run the other way: segments in reverse order, each one's
// handles swapped; marks the path reversed. Does nothing to art that is not a path.
void reversePath(Art& path);
// Applies m to every point of the art, and of its contents for a group or layer;
// stroke widths and dashes are multiplied by lineScale. Text, image and placed
// art take m into their placement.
void transformArt(Art& art, const Matrix& m, double lineScale);

}  // namespace host
