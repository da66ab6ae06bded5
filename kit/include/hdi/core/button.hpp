#pragma once

#include "hdi/core/widget.hpp"

namespace hdi::core {

class Button : public Widget {
 public:
  Button() = default;
};

}  // namespace hdi::core
