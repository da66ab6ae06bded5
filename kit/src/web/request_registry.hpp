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
//
// A worker owns a share of everything it touches (its request's core and the registry's shared
// state), so none of it can end before the worker does, even when the registry itself goes
// (an exit or unload from inside a callback) while a worker is still waiting for that callback.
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

  // What the registry shares with its workers.
  struct Shared {
    std::mutex mutex;
    std::map<std::uint64_t, Run> runs;
    std::uint64_t nextId = 1;
  };

  RequestRegistry();
  ~RequestRegistry();

  // [main-thread] Posted by a worker; data is its run's id.
  static void handOver(void* data);
  static void work(std::shared_ptr<Shared> shared, std::shared_ptr<RequestCore> core,
                   std::uint64_t id, RequestTimeouts timeouts);

  // Takes the runs that match out of the registry, to be joined outside the lock.
  template <class Match>
  static std::vector<Run> take(Shared& shared, Match match);
  static void join(std::vector<Run>& runs);

  const std::shared_ptr<Shared> shared_;
};

// [main-thread] For the end of the shutdown handling, before the library is unloaded: aborts every
// request still running, gives up its outcome and joins its worker thread, so that the host exits
// promptly and no callback runs afterwards. Requests that the plug-in still holds stay valid and
// idle.
void abortAllRequests();

}  // namespace hdi::core::internal
