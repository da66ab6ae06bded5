/*
 * Defines Callback's destructor out of line, as the default.
 */
#include "hdi/core/callback.hpp"

namespace hdi::core {

Callback::~Callback() = default;

}  // namespace hdi::core
