#pragma once

#include <cstdint>

namespace hdi::core {

// The PNG resources (type "PNGI") of the plug-in's own file that an image label shows in its
// normal, rollover and disabled states. 0 means none.
class ImageSet {
 public:
  ImageSet();
  ImageSet(std::int16_t normal, std::int16_t rollover, std::int16_t disabled);

  std::int16_t normalId() const { return normal_; }
  std::int16_t rolloverId() const { return rollover_; }
  std::int16_t disabledId() const { return disabled_; }

 private:
  std::int16_t normal_ = 0;
  std::int16_t rollover_ = 0;
  std::int16_t disabled_ = 0;
};

}  // namespace hdi::core
