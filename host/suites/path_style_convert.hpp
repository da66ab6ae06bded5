// Between the path style suite's records and the document's paint style.
#pragma once

#include "abi/hdi_path_style_suite.h"
#include "host/document/document.hpp"

namespace host {

// A dash longer than the record holds is cut to HDI_MAX_DASH values.
HdiPathStyle toAbiStyle(const PaintStyle& style);
// HDI_ERR_BAD_PARAMETER (and out untouched) for an unknown cap, join or
// colour kind, a negative or non-finite width, or a dash length out of range.
HdiErr fromAbiStyle(const HdiPathStyle& style, PaintStyle& out);

}  // namespace host
