#pragma once

#include <curl/curl.h>

#include <atomic>
#include <mutex>

namespace hdi::core::internal {

// Lets the main thread cut a transfer short: the worker's wait for the network wakes at once.
class AbortSignal {
 public:
  // [any-thread]
  void raise();
  bool raised() const { return raised_.load(); }
  // [main-thread] Before a new run.
  void reset() { raised_.store(false); }

  // [worker] The transfer to wake while it waits; null when none.
  void watch(CURLM* transfer);

 private:
  std::atomic<bool> raised_{false};
  std::mutex mutex_;
  CURLM* transfer_ = nullptr;
};

}  // namespace hdi::core::internal
