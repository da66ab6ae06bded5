// The host's document: layers, groups and art in paint order.
#pragma once

#include <cstdint>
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
};

enum class ArtKind { Layer, Group, Path, Text, Image };

// Attribute bits, as the host's art suite reports them.
inline constexpr std::int32_t kSelected = 0x1;
inline constexpr std::int32_t kLocked = 0x2;
inline constexpr std::int32_t kHidden = 0x4;
inline constexpr std::int32_t kFullySelected = 0x8;

class Art {
 public:
  ArtKind kind;
  std::string id;                 // the SVG element's id, empty when it had none
  std::int32_t attributes = 0;    // kSelected | ...
  Art* parent = nullptr;          // null for a layer
  std::vector<std::unique_ptr<Art>> children;  // layers and groups: bottom to top

  // Path art.
  std::vector<Segment> segments;
  bool closed = false;
  PaintStyle style;

  // Text and image art, and groups: what the SVG file said, kept so that a save
  // writes it back (element name, attributes except id, inner XML).
  std::string element;
  std::vector<std::pair<std::string, std::string>> xmlAttributes;
  std::string innerXml;

  explicit Art(ArtKind k) : kind(k) {}
};

class Document {
 public:
  // The document's layers, bottom to top. A document always has at least one.
  std::vector<std::unique_ptr<Art>> layers;
  double width = 0, height = 0;  // the SVG canvas; 0 when the file gave none
  std::string viewBox;           // as the file gave it, empty when none
  std::string path;              // the file it was opened from

  Document();

  // Every art in paint order, bottom to top, depth-first: a group before its
  // contents. Layers are not included.
  std::vector<Art*> allArt() const;
  // Inserts art above (true) or below (false) ref, in ref's parent; returns it.
  Art* insertNextTo(Art& ref, std::unique_ptr<Art> art, bool above);
  // Inserts art at the top or bottom of group or layer.
  Art* insertInside(Art& group, std::unique_ptr<Art> art, bool onTop);
  // Finds art by id, null when none.
  Art* findById(const std::string& id) const;
};

// The same outline run the other way.
void reversePath(Art& path);
// Applies m to every point of the art, and of its contents for a group.
void transformArt(Art& art, const Matrix& m, double lineScale);

}  // namespace host
