/*
 * Makes colors by setting the type and only that type's channels on a default ArtColor; black is
 * gray value 1.0.
 */
#include "hdi/core/art_color.hpp"

namespace hdi::core {

ArtColor ArtColor::black() {
  return gray(1.0);
}

ArtColor ArtColor::gray(double value) {
  ArtColor color;
  color.type_ = TypeGray;
  color.gray_ = value;
  return color;
}

ArtColor ArtColor::rgb(double red, double green, double blue) {
  ArtColor color;
  color.type_ = TypeRGB;
  color.red_ = red;
  color.green_ = green;
  color.blue_ = blue;
  return color;
}

}  // namespace hdi::core
