// Paint styles shared by the art that paints alike: a file of a million paths
// holds a handful of styles, not a million copies.
#pragma once

#include <memory>
#include <vector>

namespace host {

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

// A paint style that never changes under the art holding it: setting one
// shares a recently set equal style where there is one. Main thread only.
class SharedStyle {
 public:
  SharedStyle();  // the initial style
  explicit SharedStyle(const PaintStyle& style);
  SharedStyle& operator=(const PaintStyle& style);

  const PaintStyle& operator*() const { return *style_; }
  const PaintStyle* operator->() const { return style_.get(); }
  operator const PaintStyle&() const { return *style_; }
  // The style to change in place: a copy of this art's own when shared.
  PaintStyle& edit();

  friend bool operator==(const SharedStyle& a, const SharedStyle& b) {
    return a.style_ == b.style_ || *a.style_ == *b.style_;
  }

 private:
  std::shared_ptr<PaintStyle> style_;
};

}  // namespace host
