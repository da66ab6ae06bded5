#include "hdi/core/art.hpp"

#include <cmath>

#include "art_types.hpp"
#include "coordinates.hpp"
#include "host_suites.hpp"
#include "known_path.hpp"

namespace hdi::core {
namespace {

constexpr int32_t kSelectionAttributes = HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED;

void clearSelection(const HdiArtSuite& arts, HdiArtHandle art) {
  arts.setArtUserAttr(art, kSelectionAttributes, 0);
  int32_t type = HDI_ART_UNKNOWN;
  if (arts.getArtType(art, &type) != HDI_ERR_NONE ||
      (type != HDI_ART_GROUP && type != HDI_ART_COMPOUND_PATH)) {
    return;
  }
  HdiArtHandle child = nullptr;
  if (arts.getArtFirstChild(art, &child) != HDI_ERR_NONE) {
    return;
  }
  while (child != nullptr) {
    clearSelection(arts, child);
    HdiArtHandle next = nullptr;
    if (arts.getArtSibling(child, &next) != HDI_ERR_NONE) {
      return;
    }
    child = next;
  }
}

void transform(HdiArtHandle art, const HdiMatrix& matrix, bool knownPath) {
  if (const HdiTransformArtSuite* transforms = internal::transformArtSuite()) {
    transforms->transformArt(art, &matrix, 1.0, HDI_TRANSFORM_OBJECTS);
    // A group or layer carries the paths inside it along.
    if (knownPath) {
      internal::forgetPath(art);
    } else {
      internal::forgetDocument();
    }
  }
}

}  // namespace

Art::Art(HdiArt_* handle) : handle_(handle), path_(handle) {}

Art::Art(ArtType type, PaintOrder order, const Art* reference) : path_(nullptr) {
  const HdiArtSuite* arts = internal::artSuite();
  const int32_t hostType = internal::toHostArtType(type);
  const int32_t hostOrder = internal::toHostPaintOrder(order);
  if (arts == nullptr || hostType == HDI_ART_UNKNOWN || hostOrder == 0) {
    return;
  }
  HdiArtHandle created = nullptr;
  if (arts->newArt(hostType, hostOrder, reference != nullptr ? reference->handle_ : nullptr,
                   &created) != HDI_ERR_NONE) {
    return;
  }
  handle_ = created;
  path_ = PathOps(created);
  knownPath_ = type == ArtTypePath;
}

Art::Art(const Art& other) = default;

Art& Art::operator=(const Art& other) = default;

Art::~Art() = default;

ArtType Art::artType() const {
  const HdiArtSuite* arts = internal::artSuite();
  int32_t type = HDI_ART_UNKNOWN;
  if (handle_ == nullptr || arts == nullptr || arts->getArtType(handle_, &type) != HDI_ERR_NONE) {
    return ArtTypeUnknown;
  }
  return internal::fromHostArtType(type);
}

bool Art::selected() const {
  const HdiArtSuite* arts = internal::artSuite();
  int32_t attributes = 0;
  return handle_ != nullptr && arts != nullptr &&
         arts->getArtUserAttr(handle_, HDI_ART_SELECTED, &attributes) == HDI_ERR_NONE &&
         (attributes & HDI_ART_SELECTED) != 0;
}

PathOps* Art::path() {
  return handle_ != nullptr ? &path_ : nullptr;
}

void Art::deselect() {
  const HdiArtSuite* arts = internal::artSuite();
  if (handle_ != nullptr && arts != nullptr) {
    clearSelection(*arts, handle_);
  }
}

void Art::rotate(const Angle& angle, const ArtboardPoint& pivot, bool /*transformPatterns*/) {
  const double radians = angle.asRadians();
  if (handle_ == nullptr || radians == 0.0) {
    return;
  }
  // The rotation about the pivot in the host's frame, where it turns counter-clockwise as well.
  const HdiPoint center = internal::toHost(pivot);
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  transform(handle_,
            HdiMatrix{cosine, sine, -sine, cosine, center.x - cosine * center.x + sine * center.y,
                      center.y - sine * center.x - cosine * center.y},
            knownPath_);
}

void Art::move(const ArtboardPoint& to, const ArtboardPoint& from, bool /*transformPatterns*/) {
  if (handle_ == nullptr || to == from) {
    return;
  }
  const HdiPoint target = internal::toHost(to);
  const HdiPoint origin = internal::toHost(from);
  transform(handle_, HdiMatrix{1.0, 0.0, 0.0, 1.0, target.x - origin.x, target.y - origin.y},
            knownPath_);
}

}  // namespace hdi::core
