#pragma once

#include <string>

#include "hdi/core/geometry.hpp"
#include "hdi/core/image_set.hpp"
#include "hdi/core/widget.hpp"

namespace hdi::core {

// Static text, or a picture from the plug-in's resources.
class Label : public Widget {
 public:
  // An empty handle.
  Label();
  // Left-aligned plain text, 14 pixels high.
  Label(const Point& topLeft, const std::string& text, double width);
  // The normal image of images, filling frame. A resource that is missing or not 8-bit RGB
  // without alpha and interlacing leaves the label without a picture (said on the debugger).
  Label(const Rect& frame, const ImageSet& images);

  void setBold(bool bold);
};

}  // namespace hdi::core
