// The art suite's type codes for the document's kinds of art.
#pragma once

#include <cstdint>

#include "abi/hdi_art_suite.h"
#include "host/document/document.hpp"

namespace host {

inline std::int32_t artTypeCode(ArtKind kind) {
  switch (kind) {
    case ArtKind::Layer:
      return HDI_ART_LAYER;
    case ArtKind::Group:
      return HDI_ART_GROUP;
    case ArtKind::Path:
      return HDI_ART_PATH;
    case ArtKind::CompoundPath:
      return HDI_ART_COMPOUND_PATH;
    case ArtKind::Text:
      return HDI_ART_TEXT;
    case ArtKind::Image:
    case ArtKind::Placed:
      return HDI_ART_PLACED;
  }
  return HDI_ART_UNKNOWN;
}

}  // namespace host
