/*
 * Art keeps its host handle inside its PathOps member, so a null handle makes an empty Art on
 * which each call does nothing or returns a default. Constructors either wrap a handle the host
 * gave or ask the art suite for new art. Rotate and move build an affine matrix in the host's
 * frame for the transform suite, then tell PathOps the path may have changed. Handles come from a
 * block pool unless built with the address sanitizer.
 */
#include "hdi/core/art.hpp"

#include <cmath>

#include "art_types.hpp"
#include "block_pool.hpp"
#include "coordinates.hpp"
#include "host_suites.hpp"
#include "known_path.hpp"

namespace hdi::core {
namespace {

// Both bits are cleared together, so no partial selection is left behind.
constexpr int32_t kSelectionAttributes = HDI_ART_SELECTED | HDI_ART_FULLY_SELECTED;

// Recurses through groups and compound paths; a host error stops the walk and leaves the remaining
// children as they were.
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

// Whether the host was asked.
bool transform(HdiArtHandle art, const HdiMatrix& matrix) {
  const HdiTransformArtSuite* transforms = internal::transformArtSuite();
  if (transforms == nullptr) {
    return false;
  }
  // The host's result is not checked, so true says only that the suite was there to ask.
  transforms->transformArt(art, &matrix, 1.0, HDI_TRANSFORM_OBJECTS);
  return true;
}

// The address sanitizer sees every handle on its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

internal::BlockPool& handlePool() {
  static internal::BlockPool pool(sizeof(Art));
  return pool;
}

}  // namespace

void* Art::operator new(std::size_t size) {
  // Only allocations of exactly sizeof(Art) use the pool; any other size, as for a larger derived
  // class, goes to the global new, and the sized delete below routes it back the same way.
  return kPooled && size == sizeof(Art) ? handlePool().allocate() : ::operator new(size);
}

void Art::operator delete(void* memory, std::size_t size) noexcept {
  if (kPooled && size == sizeof(Art)) {
    handlePool().deallocate(memory);
  } else {
    ::operator delete(memory, size);
  }
}

Art::Art(HdiArt_* handle) : path_(handle) {}

// path_ starts with a null handle, so any refusal below leaves an empty Art.
Art::Art(ArtType type, PaintOrder order, const Art* reference) : path_(nullptr) {
  const HdiArtSuite* arts = internal::artSuite();
  const int32_t hostType = internal::toHostArtType(type);
  const int32_t hostOrder = internal::toHostPaintOrder(order);
  if (arts == nullptr || hostType == HDI_ART_UNKNOWN || hostOrder == 0) {
    return;
  }
  HdiArtHandle created = nullptr;
  if (arts->newArt(hostType, hostOrder, reference != nullptr ? reference->path_.art_ : nullptr,
                   &created) != HDI_ERR_NONE) {
    return;
  }
  path_ = PathOps(created);
  // Only a path made here gets the mark; wrapped art and other types keep made_ at 0.
  if (type == ArtTypePath) {
    path_.made_ = internal::madeMark();
  }
}

Art::Art(const Art& other) = default;

Art& Art::operator=(const Art& other) = default;

Art::~Art() = default;

ArtType Art::artType() const {
  const HdiArtSuite* arts = internal::artSuite();
  int32_t type = HDI_ART_UNKNOWN;
  if (path_.art_ == nullptr || arts == nullptr ||
      arts->getArtType(path_.art_, &type) != HDI_ERR_NONE) {
    return ArtTypeUnknown;
  }
  return internal::fromHostArtType(type);
}

bool Art::selected() const {
  const HdiArtSuite* arts = internal::artSuite();
  int32_t attributes = 0;
  return path_.art_ != nullptr && arts != nullptr &&
         arts->getArtUserAttr(path_.art_, HDI_ART_SELECTED, &attributes) == HDI_ERR_NONE &&
         (attributes & HDI_ART_SELECTED) != 0;
}

PathOps* Art::path() {
  return path_.art_ != nullptr ? &path_ : nullptr;
}

void Art::deselect() {
  const HdiArtSuite* arts = internal::artSuite();
  if (path_.art_ != nullptr && arts != nullptr) {
    clearSelection(*arts, path_.art_);
  }
}

void Art::rotate(const Angle& angle, const ArtboardPoint& pivot, bool /*transformPatterns*/) {
  const double radians = angle.asRadians();
  // A zero angle returns before the host is asked and leaves what is known of the path untouched.
  if (path_.art_ == nullptr || radians == 0.0) {
    return;
  }
  // The rotation about the pivot in the host's frame, where it turns counter-clockwise as well.
  const HdiPoint center = internal::toHost(pivot);
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  // The translation is the pivot minus its rotated image, so the pivot maps onto itself: for 90
  // degrees, cosine 0 and sine 1 give {0, 1, -1, 0, cx + cy, cy - cx}.
  if (transform(path_.art_, HdiMatrix{cosine, sine, -sine, cosine,
                                      center.x - cosine * center.x + sine * center.y,
                                      center.y - sine * center.x - cosine * center.y})) {
    // Unless this handle made it as a path, it may be a group carrying paths along.
    path_.edited();
  }
}

void Art::move(const ArtboardPoint& to, const ArtboardPoint& from, bool /*transformPatterns*/) {
  if (path_.art_ == nullptr || to == from) {
    return;
  }
  const HdiPoint target = internal::toHost(to);
  const HdiPoint origin = internal::toHost(from);
  if (transform(path_.art_,
                HdiMatrix{1.0, 0.0, 0.0, 1.0, target.x - origin.x, target.y - origin.y})) {
    path_.edited();
  }
}

}  // namespace hdi::core
