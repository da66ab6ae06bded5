#pragma once

#include "hdi/core/widget.hpp"

namespace hdi::core {

class Label : public Widget {
 public:
  Label() = default;
};

}  // namespace hdi::core
