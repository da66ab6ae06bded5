#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "request_core.hpp"

namespace hdi::core::internal {

// The runs whose worker thread has not been joined yet. Every worker is joined on the main thread:
// right after its outcome was handed over, when its request is released idle, at the next start,
// or at shutdown; so a request is freed, and the shared root closed, on the main thread.
class RequestRegistry {
 public:
  static RequestRegistry& instance();

  RequestRegistry(const RequestRegistry&) = delete;
  RequestRegistry& operator=(const RequestRegistry&) = delete;

  // [main-thread] Starts a run of core on a new worker thread unless it is running.
  void start(std::shared_ptr<RequestCore> core);
  // [main-thread] The handle of core is gone.
  void release(std::shared_ptr<RequestCore> core);
  // [main-thread]
  void abortAll();

 private:
  struct Run {
    std::shared_ptr<RequestCore> core;
    std::thread worker;
    bool finished = false;
  };

  RequestRegistry() = default;
  ~RequestRegistry();

  // [main-thread] Posted by a worker; data is its run's id.
  static void handOver(void* data);
  void work(RequestCore* core, std::uint64_t id, RequestTimeouts timeouts);

  // Takes the runs that match out of the registry, to be joined outside the lock.
  template <class Match>
  std::vector<Run> take(Match match);
  static void join(std::vector<Run>& runs);

  std::mutex mutex_;
  std::map<std::uint64_t, Run> runs_;
  std::uint64_t nextId_ = 1;
};

// [main-thread] For the end of the shutdown handling, before the library is unloaded: aborts every
// request still running, gives up its outcome and joins its worker thread, so that the host exits
// promptly and no callback runs afterwards. Requests that the plug-in still holds stay valid and
// idle.
void abortAllRequests();

}  // namespace hdi::core::internal
