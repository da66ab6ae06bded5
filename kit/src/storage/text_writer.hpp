#pragma once

#include <string>

#include "value_tree.hpp"

namespace hdi::core::internal {

// The tree as the store lays it out: CR LF line ends, TAB indents, sorted members, no line end
// after the last bracket.
std::string writeText(const Node& root);

// A number as "%.15f" gives it, with trailing zeros and then a trailing "." removed.
std::string numberText(double value);

}  // namespace hdi::core::internal
