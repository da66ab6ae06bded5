/*
 * Point, Size and Rect constructors and Rect's corners, with y growing downward: bottom corners
 * add the height and right corners add the width.
 */
#include "hdi/core/geometry.hpp"

namespace hdi::core {

Point::Point() = default;

Point::Point(double xValue, double yValue) : x(xValue), y(yValue) {}

Size::Size() = default;

Size::Size(double widthValue, double heightValue) : width(widthValue), height(heightValue) {}

Rect::Rect() = default;

Rect::Rect(double x, double y, double width, double height) : origin(x, y), size(width, height) {}

Rect::Rect(const Point& originPoint, const Size& sizeValue)
    : origin(originPoint), size(sizeValue) {}

Point Rect::topLeft() const {
  return origin;
}

Point Rect::topRight() const {
  return {origin.x + size.width, origin.y};
}

// For example, origin (10, 20) and size (5, 8) give (10, 28).
Point Rect::bottomLeft() const {
  return {origin.x, origin.y + size.height};
}

Point Rect::bottomRight() const {
  return {origin.x + size.width, origin.y + size.height};
}

}  // namespace hdi::core
