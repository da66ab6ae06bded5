/*
 * Plug-ins call this art suite to create art in the current document, to read its type code, to
 * read and write masked user attributes, and to walk the art tree by first child and next sibling.
 * Each function runs inside suite::onMain, so it answers only on the main thread and turns thrown
 * exceptions into error codes. Handles are turned into Art pointers with suite::art, and Art
 * pointers back into handles with suite::handle. artSuite hands out one static table of these
 * functions.
 */
#include <algorithm>

#include "host/suites/art_types.hpp"
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

// Gives the transcript label for a paint order. Any code other than the first three reads "inside
// on bottom", but newArt rejects unknown codes before it logs.
const char* placementName(std::int32_t order) {
  switch (order) {
    case HDI_PLACE_ABOVE:
      return "above";
    case HDI_PLACE_BELOW:
      return "below";
    case HDI_PLACE_INSIDE_ON_TOP:
      return "inside on top";
    default:
      return "inside on bottom";
  }
}

// Only path and group art can be created. For above and below, prep is the art the new one goes
// next to. For inside, prep is the container, and a null prep means the document's last layer.
HdiErr newArt(std::int32_t type, std::int32_t paintOrder, HdiArtHandle prep, HdiArtHandle* out) {
  return suite::onMain([&](Host& h) {
    // The output is cleared before any check that can fail, so every later error leaves the caller
    // holding null.
    if (!out) return HDI_ERR_BAD_PARAMETER;
    *out = nullptr;
    Document* document = h.documents().current();
    if (!document) return HDI_ERR_NO_DOCUMENT;
    ArtKind kind;
    if (type == HDI_ART_PATH)
      kind = ArtKind::Path;
    else if (type == HDI_ART_GROUP)
      kind = ArtKind::Group;
    else
      return HDI_ERR_BAD_PARAMETER;
    Art* reference = prep ? suite::art(h, prep) : nullptr;
    // A non-null prep that does not resolve to art in the open document is rejected; it is not
    // treated as if no prep were given.
    if (prep && !reference) return HDI_ERR_BAD_PARAMETER;

    Art* created = nullptr;
    switch (paintOrder) {
      case HDI_PLACE_ABOVE:
      case HDI_PLACE_BELOW:
        // Layers have no group to share with new art.
        if (!reference || reference->kind == ArtKind::Layer) return HDI_ERR_BAD_PARAMETER;
        created = document->insertNextTo(*reference, std::make_unique<Art>(kind),
                                         paintOrder == HDI_PLACE_ABOVE);
        break;
      case HDI_PLACE_INSIDE_ON_TOP:
      case HDI_PLACE_INSIDE_ON_BOTTOM: {
        // Without prep, art goes into the top layer, the one the user works on.
        Art* container = reference ? reference : document->layers.back().get();
        if (container->kind != ArtKind::Group && container->kind != ArtKind::Layer)
          return HDI_ERR_WRONG_ART;
        created = document->insertInside(*container, std::make_unique<Art>(kind),
                                         paintOrder == HDI_PLACE_INSIDE_ON_TOP);
        break;
      }
      default:
        return HDI_ERR_BAD_PARAMETER;
    }
    // The number from noteCreated is used here only as the transcript's handle label.
    const int number = h.documents().noteCreated(*created);
    // The event, including its describe call, is built only when the transcript is enabled.
    if (h.transcript().enabled())
      h.transcript().event(
          "art created", {{"type", artKindName(kind)},
                          {"handle", number},
                          {"placement", placementName(paintOrder)},
                          {"prep", reference ? h.documents().describe(*reference) : "top layer"}});
    *out = suite::handle(h, created);
    return HDI_ERR_NONE;
  });
}

HdiErr getArtType(HdiArtHandle handle, std::int32_t* type) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a || !type) return HDI_ERR_BAD_PARAMETER;
    *type = artTypeCode(a->kind);
    return HDI_ERR_NONE;
  });
}

HdiErr getArtUserAttr(HdiArtHandle handle, std::int32_t mask, std::int32_t* attributes) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a || !attributes) return HDI_ERR_BAD_PARAMETER;
    *attributes = a->attributes & mask;
    return HDI_ERR_NONE;
  });
}

HdiErr setArtUserAttr(HdiArtHandle handle, std::int32_t mask, std::int32_t attributes) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a) return HDI_ERR_BAD_PARAMETER;
    // Bits outside mask keep their old value. For example, old 0b1010, mask 0b0011 and attributes
    // 0b0101 give 1000 | 0001 = 0b1001.
    a->attributes = (a->attributes & ~mask) | (attributes & mask);
    return HDI_ERR_NONE;
  });
}

HdiErr getArtFirstChild(HdiArtHandle handle, HdiArtHandle* child) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a || !child) return HDI_ERR_BAD_PARAMETER;
    *child = a->children.empty() ? nullptr : suite::handle(h, a->children.first());
    return HDI_ERR_NONE;
  });
}

HdiErr getArtSibling(HdiArtHandle handle, HdiArtHandle* sibling) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a || !sibling) return HDI_ERR_BAD_PARAMETER;
    *sibling = nullptr;
    // Art with a parent takes its next sibling from above(). Art without one is looked up among
    // the current document's layers and gets the following layer, or null if it is the last layer.
    if (a->parent) {
      if (Art* next = a->above()) *sibling = suite::handle(h, next);
    } else {
      const auto& layers = h.documents().current()->layers;
      const auto it =
          std::find_if(layers.begin(), layers.end(), [&](const auto& s) { return s.get() == a; });
      if (it != layers.end() && it + 1 != layers.end())
        *sibling = suite::handle(h, (it + 1)->get());
    }
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiArtSuite& artSuite() {
  // Entries are placed by position, so their order must follow the fields of HdiArtSuite.
  static const HdiArtSuite suite = {newArt,         getArtType,       getArtUserAttr,
                                    setArtUserAttr, getArtFirstChild, getArtSibling};
  return suite;
}

}  // namespace host
