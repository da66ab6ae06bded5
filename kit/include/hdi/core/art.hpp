#pragma once

#include <cstddef>

#include "hdi/core/angle.hpp"
#include "hdi/core/artboard_point.hpp"
#include "hdi/core/path_ops.hpp"

struct HdiArt_;

namespace hdi::core {

enum ArtType {
  ArtTypeUnknown = 0,
  ArtTypeGroup = 100,
  ArtTypePath = 110,
  ArtTypeCompoundPath = 120,
  ArtTypeText = 130,
  ArtTypePlaced = 140,
};

enum PaintOrder {
  PaintOrderAbove = 100,
  PaintOrderBelow = 110,
  PaintOrderInsideOnTop = 120,
  PaintOrderInsideOnBottom = 130,
};

namespace internal {
struct ArtAccess;
}

// A handle to one art object of the current document. Copies refer to the same art; releasing a
// handle never changes the document.
class Art {
 public:
  // Has the host make new empty art at order relative to reference; the handle stays empty when
  // the host makes nothing.
  Art(ArtType type, PaintOrder order, const Art* reference);
  Art(const Art& other);
  Art& operator=(const Art& other);
  ~Art();

  // Handles made by the thousand in one command, one for each path matched, take their memory
  // from blocks of their own.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  bool isEmpty() const { return path_.art_ == nullptr; }
  ArtType artType() const;
  bool selected() const;

  // Owned by this handle; null for an empty handle.
  PathOps* path();

  // Clears the selected and fully-selected attributes, for a group or compound path on its
  // contents too.
  void deselect();

  // Rotates about pivot; nothing for an angle of exactly 0. The host has no separate pattern
  // transform, so transformPatterns changes nothing.
  void rotate(const Angle& angle, const ArtboardPoint& pivot, bool transformPatterns);
  // Translates by to - from; nothing when the two are equal.
  void move(const ArtboardPoint& to, const ArtboardPoint& from, bool transformPatterns);

 private:
  friend struct internal::ArtAccess;

  explicit Art(HdiArt_* handle);

  // Its handle is the host's handle of the art, null for an empty handle; when this handle made
  // path art, it knows that an edit of it changes no other art.
  PathOps path_;
};

}  // namespace hdi::core
