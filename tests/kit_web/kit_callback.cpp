#include "hdi/core/callback.hpp"

// The kit defines this; these tests link the web library without the kit.
namespace hdi::core {

Callback::~Callback() = default;

}  // namespace hdi::core
