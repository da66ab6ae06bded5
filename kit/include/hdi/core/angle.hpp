#pragma once

namespace hdi::core {

// An angle in radians, growing counter-clockwise as seen on the page.
class Angle {
 public:
  Angle() = default;
  static Angle Radians(double radians) { return Angle(radians); }

  double asRadians() const { return radians_; }

  friend bool operator==(const Angle&, const Angle&) = default;

 private:
  explicit Angle(double radians) : radians_(radians) {}

  double radians_ = 0;
};

}  // namespace hdi::core
