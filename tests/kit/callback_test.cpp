/*
 * Tests __Callback, which binds a target object to a member function. Invoke calls that function
 * on the target and does nothing when either one is null. Clone yields an independent Callback
 * that keeps the binding held at the moment of cloning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "hdi/core/callback.hpp"

namespace {

using hdi::core::__Callback;
using hdi::core::Callback;

struct Counter {
  void increment() { ++count; }
  void decrement() { --count; }
  int count = 0;
};

TEST(CallbackHolder, InvokeCallsTheBoundFunctionOnTheTarget) {
  Counter counter;
  const __Callback<Counter> holder(&counter, &Counter::increment);
  holder.invoke();
  holder.invoke();
  EXPECT_EQ(counter.count, 2);
}

TEST(CallbackHolder, InvokeWithoutTargetOrFunctionDoesNothing) {
  Counter counter;
  __Callback<Counter>(nullptr, &Counter::increment).invoke();
  __Callback<Counter>(&counter, nullptr).invoke();
  EXPECT_EQ(counter.count, 0);
}

TEST(CallbackHolder, CloneKeepsTheBindingWhenTheOriginalIsRebound) {
  Counter first;
  Counter second;
  __Callback<Counter> holder(&first, &Counter::increment);
  const std::unique_ptr<Callback> clone(holder.clone());
  ASSERT_NE(clone, nullptr);

  // Rebinding the public members after cloning must leave the clone untouched, so first is
  // incremented once and second is decremented once.
  holder.target = &second;
  holder.action = &Counter::decrement;
  clone->invoke();
  holder.invoke();

  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, -1);
}

}  // namespace
