// Work handed to the main thread; it runs only when the host dispatches.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "abi/hdi_main_queue_suite.h"

namespace host {

class MainQueue {
 public:
  using Owner = const void*;  // a plug-in reference

  // [main-thread] An owner may post once it is added; removing it drops its
  // queued work and its holds, and returns the number of pieces dropped.
  void addOwner(Owner owner);
  std::size_t removeOwner(Owner owner);

  // [any-thread] HDI_ERR_BAD_PARAMETER for an unknown owner, a null fn, or a
  // release without a hold.
  HdiErr post(Owner owner, HdiMainThreadFn fn, void* data);
  HdiErr hold(Owner owner);
  HdiErr release(Owner owner);

  // [main-thread] Runs the work queued at the moment of the call, in order;
  // work posted meanwhile waits for the next dispatch. Returns how many ran.
  // A modal window loop calls this too.
  std::size_t dispatchPending();

  struct WaitResult {
    bool finished = false;  // queue empty and no work held
    std::size_t ran = 0;
    std::size_t pending = 0;  // left in the queue at a timeout
    int held = 0;
  };
  // [main-thread] Dispatches until the queue is empty and nothing is held, or
  // the timeout passes.
  WaitResult waitUntilIdle(std::chrono::steady_clock::duration timeout);

  std::size_t pending() const;
  int held() const;

 private:
  struct Work {
    Owner owner;
    HdiMainThreadFn fn;
    void* data;
  };
  int heldLocked() const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Work> queue_;
  std::map<Owner, int> holds_;
  std::set<Owner> owners_;
};

}  // namespace host
