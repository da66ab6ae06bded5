#pragma once

namespace hdi::core {

class ArtColor {
 public:
  enum Type { TypeNone, TypeGray, TypeRGB };

  // No colour.
  ArtColor() = default;
  // Gray 1.0: full ink.
  static ArtColor black();
  // Ink amount from 0 (white) to 1 (black).
  static ArtColor gray(double value);
  // Components from 0 to 1.
  static ArtColor rgb(double red, double green, double blue);

  Type type() const { return type_; }
  double grayValue() const { return gray_; }
  double red() const { return red_; }
  double green() const { return green_; }
  double blue() const { return blue_; }

  friend bool operator==(const ArtColor&, const ArtColor&) = default;

 private:
  Type type_ = TypeNone;
  double gray_ = 0;
  double red_ = 0;
  double green_ = 0;
  double blue_ = 0;
};

}  // namespace hdi::core
