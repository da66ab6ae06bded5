/*
 * Declares the two-way conversion between the kit's and the host's path style.
 */
#pragma once

#include "abi/hdi_path_style_suite.h"
#include "hdi/core/path_style.hpp"

namespace hdi::core::internal {

HdiPathStyle toHost(const PathStyle& style);
PathStyle fromHost(const HdiPathStyle& style);

}  // namespace hdi::core::internal
