// The fake host's operating system (clock, app-data folder, version, network
// settings) and its main-thread queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "abi/hdi_main_queue_suite.h"
#include "abi/hdi_system_suite.h"

namespace kit_test {

extern const HdiSystemSuite kFakeSystemSuite;
extern const HdiSystemSuite2 kFakeSystemSuite2;
extern const HdiMainQueueSuite kFakeMainQueueSuite;

// Work posted from any thread; it runs only when the test dispatches it, on the
// test's own thread, as a scripted host dispatches only while it waits.
class FakeMainQueue {
 public:
  // False, with nothing queued, while posts are refused.
  bool post(HdiMainThreadFn fn, void* data);
  void refusePosts(bool refuse);
  void hold();
  // False, changing nothing, without a hold to release.
  bool release();

  // Waits until work is queued; fails the test when none comes within a minute
  // (a safety net against a hang, not a measure of time).
  bool waitForWork();
  // Runs what is queued now, in order; the number run.
  int dispatch();
  // waitForWork, then dispatch.
  int waitAndDispatch();
  // Waits until no work is held any more, then runs what is still queued.
  bool waitIdle();
  int held() const;
  int queued() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<HdiMainThreadFn, void*>> queue_;
  int held_ = 0;
  bool refusing_ = false;
};

}  // namespace kit_test
