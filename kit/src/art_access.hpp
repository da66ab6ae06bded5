#pragma once

#include <memory>

#include "abi/hdi_types.h"
#include "hdi/core/art.hpp"

namespace hdi::core::internal {

// The kit's way to art handles the host gave it.
struct ArtAccess {
  static std::unique_ptr<Art> wrap(HdiArtHandle handle) {
    return std::unique_ptr<Art>(new Art(handle));
  }
};

}  // namespace hdi::core::internal
