/*
 * Keeps one process-wide RequestTimeouts behind a mutex, so any thread can read a copy or replace
 * the whole value at once.
 */
#include "request_timeouts.hpp"

#include <mutex>

namespace hdi::core::internal {
namespace {

std::mutex timeoutsMutex;
RequestTimeouts current;

}  // namespace

RequestTimeouts requestTimeouts() {
  std::lock_guard lock(timeoutsMutex);
  return current;
}

void setRequestTimeouts(const RequestTimeouts& timeouts) {
  std::lock_guard lock(timeoutsMutex);
  current = timeouts;
}

}  // namespace hdi::core::internal
