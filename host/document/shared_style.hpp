// Paint styles shared by the art that paints alike: a file of a million paths
// holds a handful of styles, not a million copies.
#pragma once

#include <atomic>
#include <cstddef>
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
// shares a recently set equal style where there is one. One pointer wide, as
// every path holds one. Main thread only, but for the initial style.
class SharedStyle {
 public:
  SharedStyle();  // the initial style
  explicit SharedStyle(const PaintStyle& style);
  SharedStyle(const SharedStyle& other) noexcept;
  SharedStyle& operator=(const SharedStyle& other) noexcept;
  ~SharedStyle();
  SharedStyle& operator=(const PaintStyle& style);

  const PaintStyle& operator*() const { return held_->style; }
  const PaintStyle* operator->() const { return &**this; }
  operator const PaintStyle&() const { return **this; }
  // The style to change in place: a copy of this art's own when shared.
  PaintStyle& edit();

  friend bool operator==(const SharedStyle& a, const SharedStyle& b) {
    return a.held_ == b.held_ || *a == *b;
  }

  struct Held {
    explicit Held(const PaintStyle& s) : style(s) {}
    PaintStyle style;
    // Atomic: the initial style is one for the whole process, not one per thread.
    std::atomic<std::size_t> holders{1};
  };

 private:
  Held* held_;
};

}  // namespace host
