#pragma once

#include <functional>

#include "hdi/core/callback.hpp"

namespace kit_test {

// A callback that counts its live copies, so that tests see which ones the kit deletes.
class CountingCallback : public hdi::core::Callback {
 public:
  explicit CountingCallback(std::function<void()> action = {});
  CountingCallback(const CountingCallback& other);
  CountingCallback& operator=(const CountingCallback&) = delete;
  ~CountingCallback() override;

  void invoke() const override;
  CountingCallback* clone() const override;

  static int live() { return live_; }

 private:
  static inline int live_ = 0;
  std::function<void()> action_;
};

}  // namespace kit_test
