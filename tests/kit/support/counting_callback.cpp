/*
 * Every constructor raises the shared live count and the destructor lowers it, so live() reports
 * the copies not yet deleted, including those made by clone.
 */
#include "counting_callback.hpp"

#include <new>
#include <utility>

namespace kit_test {

CountingCallback::CountingCallback(std::function<void()> action) : action_(std::move(action)) {
  ++live_;
}

CountingCallback::CountingCallback(const CountingCallback& other)
    : hdi::core::Callback(other), action_(other.action_) {
  ++live_;
}

CountingCallback::~CountingCallback() {
  --live_;
}

void CountingCallback::invoke() const {
  if (action_) {
    action_();
  }
}

CountingCallback* CountingCallback::clone() const {
  return new (std::nothrow) CountingCallback(*this);
}

}  // namespace kit_test
