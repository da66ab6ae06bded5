/*
 * Returns one function-local static Runtime, created on the first call.
 */
#include "runtime.hpp"

namespace hdi::core::internal {

Runtime& runtime() {
  static Runtime instance;
  return instance;
}

}  // namespace hdi::core::internal
