#pragma once

#include "hdi/core/widget.hpp"

namespace hdi::core {

class Checkbox : public Widget {
 public:
  Checkbox() = default;
};

}  // namespace hdi::core
