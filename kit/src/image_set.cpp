/*
 * Stores the three image resource ids given for the normal, rollover and disabled states.
 */
#include "hdi/core/image_set.hpp"

namespace hdi::core {

ImageSet::ImageSet() = default;

ImageSet::ImageSet(std::int16_t normal, std::int16_t rollover, std::int16_t disabled)
    : normal_(normal), rollover_(rollover), disabled_(disabled) {}

}  // namespace hdi::core
