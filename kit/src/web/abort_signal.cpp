/*
 * Sets the mark, then wakes the watched transfer, if any, under the lock that watch takes.
 */
#include "abort_signal.hpp"

namespace hdi::core::internal {

void AbortSignal::raise() {
  raised_.store(true);
  std::lock_guard lock(mutex_);
  if (transfer_ != nullptr) {
    curl_multi_wakeup(transfer_);
  }
}

void AbortSignal::watch(CURLM* transfer) {
  std::lock_guard lock(mutex_);
  transfer_ = transfer;
}

}  // namespace hdi::core::internal
