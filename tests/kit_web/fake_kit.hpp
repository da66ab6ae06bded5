#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "kit_services.hpp"

// What the rest of the kit gives the web requests, as the tests set it: the host's and the system's
// versions, the network settings, the main thread's queue and the shutdown mark.
namespace kit_web_test {

struct FakeKit {
  hdi::core::internal::HostVersion host{21, 0, 0};
  hdi::core::internal::SystemVersion system{10, 0, 0};
  hdi::core::internal::NetworkSettings network;
  bool outcomesAllowed = true;
};

// Read by the services; set by tests on the main thread while no request is open.
FakeKit& fakeKit();

// Work handed to the test's main thread; it runs only when the test dispatches.
class FakeMainQueue {
 public:
  bool post(hdi::core::internal::MainThreadFn fn, void* data);
  void hold();
  void release();

  // Runs what is queued now on the calling thread; returns how many ran.
  std::size_t dispatch();
  void waitForPost();
  void waitUntilNothingHeld();

  int held() const;
  std::size_t posted() const;
  // Posts are refused from now on (or taken again).
  void refusePosts(bool refuse = true);
  // What happened, in order: "hold", "post", "release" and what the tests noted.
  std::vector<std::string> events() const;
  void note(const std::string& event);

  void reset();

 private:
  struct Work {
    hdi::core::internal::MainThreadFn fn;
    void* data;
  };

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Work> queue_;
  std::size_t posted_ = 0;
  int held_ = 0;
  bool refusing_ = false;
  std::vector<std::string> events_;
};

FakeMainQueue& mainQueue();

}  // namespace kit_web_test
