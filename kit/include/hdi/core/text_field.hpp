#pragma once

#include "hdi/core/widget.hpp"

namespace hdi::core {

class TextField : public Widget {
 public:
  TextField() = default;
};

}  // namespace hdi::core
