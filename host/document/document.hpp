// The host's document: layers, groups and art in paint order.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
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
  enum class Kind { None, Gray, Rgb };
  Kind kind = Kind::None;
  double gray = 0;  // ink amount: 0 white, 1 black
  double red = 0, green = 0, blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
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

enum class ArtKind { Layer, Group, Path, Text, Image };

// Attribute bits, as the host's art suite reports them.
inline constexpr std::int32_t kSelected = 0x1;
inline constexpr std::int32_t kLocked = 0x2;
inline constexpr std::int32_t kHidden = 0x4;
inline constexpr std::int32_t kFullySelected = 0x8;

class Art {
 public:
  ArtKind kind;
  std::string id;               // the SVG element's id, empty when it had none
  std::int32_t attributes = 0;  // kSelected | ...
  // The host's handle table entry for this art, 0 while no plug-in was handed it.
  std::uint32_t handleSlot = 0;
  Art* parent = nullptr;  // null for a layer
  // Layers and groups: bottom to top. A list, so that art is added next to
  // other art in constant time however large the document grows.
  std::list<std::unique_ptr<Art>> children;
  // Where this art stands in its parent's children; set by whoever adds it.
  std::list<std::unique_ptr<Art>>::iterator position;

  // Path art.
  std::vector<Segment> segments;
  bool closed = false;
  PaintStyle style;

  // Text and image art, groups and layers: what the SVG file said, kept so that a
  // save writes it back (element name, attributes except id, inner XML). A layer
  // with no element has no wrapper: its contents sit directly in the file's root.
  // Path art keeps here the attributes and style properties the host has no field
  // for (opacity, markers, editor data), as attributes and one "style" entry.
  std::string element;
  std::vector<std::pair<std::string, std::string>> xmlAttributes;
  std::string innerXml;

  // Text and image art: the transform of enclosing groups that was baked away
  // when the file was read, and any transform applied since, in SVG coordinates
  // (y down). A save writes it in front of the element's own transform.
  Matrix placement;

  // Markup that draws nothing (comments, defs, metadata, editor elements) found
  // just before this art, and for layers and groups after their last child;
  // written back verbatim in the same places.
  std::string leadingXml;
  std::string trailingXml;

  explicit Art(ArtKind k) : kind(k) {}
};

class Document {
 public:
  // The document's layers, bottom to top. A document always has at least one.
  std::vector<std::unique_ptr<Art>> layers;
  double width = 0, height = 0;  // the SVG canvas; 0 when the file gave none
  std::string viewBox;           // as the file gave it, empty when none
  std::string path;              // the file it was opened from
  // The root element's other attributes (namespaces, version, ...), in order.
  std::vector<std::pair<std::string, std::string>> rootAttributes;
  // Markup that draws nothing after the last layer.
  std::string trailingXml;

  Document();

  // Every art in paint order, bottom to top, depth-first: a group before its
  // contents. Layers are not included.
  std::vector<Art*> allArt() const;
  // Inserts art above (true) or below (false) ref, in ref's parent; returns it.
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

// Adds art at the top of container, setting its parent and position.
Art* appendChild(Art& container, std::unique_ptr<Art> art);

// The same outline run the other way: segments in reverse order, each one's
// handles swapped. Does nothing to art that is not a path.
void reversePath(Art& path);
// Applies m to every point of the art, and of its contents for a group or layer;
// stroke widths and dashes are multiplied by lineScale. Text and image art take
// m into their placement.
void transformArt(Art& art, const Matrix& m, double lineScale);

}  // namespace host
