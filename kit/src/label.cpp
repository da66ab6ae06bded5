/*
 * Builds labels as widgets over a shared WidgetObject. A label is either text of a fixed height or
 * an image showing the normal image of an ImageSet.
 */
#include "hdi/core/label.hpp"

#include <memory>

#include "image_resource.hpp"
#include "widget_object.hpp"

namespace hdi::core {
namespace {

// This is the height of every text label; the caller gives only the width.
constexpr double kLabelHeight = 14;

}  // namespace

Label::Label() = default;

Label::Label(const Point& topLeft, const std::string& text, double width)
    : Widget(std::make_shared<internal::WidgetObject>(
          internal::WidgetKind::Label, Rect(topLeft, Size(width, kLabelHeight)), text)) {}

Label::Label(const Rect& frame, const ImageSet& images)
    : Widget(std::make_shared<internal::WidgetObject>(internal::WidgetKind::ImageLabel, frame,
                                                      std::string())) {
  // Only the normal id is loaded. A missing or undecodable resource leaves the label with an empty
  // image.
  widget_->image = internal::loadPngResource(images.normalId());
}

void Label::setBold(bool bold) {
  // A label without a widget object ignores the call.
  if (widget_ != nullptr) {
    widget_->bold = bold;
    widget_->applyStyle();
  }
}

}  // namespace hdi::core
