#pragma once

namespace hdi::core {

// Dialog geometry: pixels of a dialog's client area, origin at its top-left corner, y downwards.

class Point {
 public:
  Point();
  Point(double xValue, double yValue);

  double x = 0;
  double y = 0;
};

class Size {
 public:
  Size();
  Size(double widthValue, double heightValue);

  double width = 0;
  double height = 0;
};

class Rect {
 public:
  Rect();
  Rect(double x, double y, double width, double height);
  Rect(const Point& originPoint, const Size& sizeValue);

  Point topLeft() const;
  Point topRight() const;
  Point bottomLeft() const;
  Point bottomRight() const;

  Point origin;
  Size size;
};

}  // namespace hdi::core
