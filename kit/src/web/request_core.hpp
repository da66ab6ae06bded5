#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "abort_signal.hpp"
#include "hdi/core/callback.hpp"
#include "kit_services.hpp"
#include "request_timeouts.hpp"
#include "web_root.hpp"

namespace hdi::core::internal {

// One request's state, shared by its handle, its worker and the main thread's hand-over: the
// outcome is passed from the worker to the main thread and back under one lock.
class RequestCore {
 public:
  // root null: it could not be opened, and every run fails with that.
  RequestCore(std::string url, std::unique_ptr<Callback> onResponse,
              std::unique_ptr<Callback> onError, std::shared_ptr<WebRoot> root);

  RequestCore(const RequestCore&) = delete;
  RequestCore& operator=(const RequestCore&) = delete;

  // [main-thread] Marks a new run; false when one is running.
  bool beginRun();
  // [main-thread] No worker could be made for the run: the error callback runs now, with no
  // error text, and the request is idle afterwards.
  void failToStart();
  // [worker] The GET, then the hand-over through handOver(run) on the main thread; returns once the
  // outcome was delivered or given up, with the texts cleared and the request idle.
  void work(const RequestTimeouts& timeouts, MainThreadFn handOver, void* run);
  // [main-thread] Runs the callback of a handed-over outcome, or gives it up while outcomes may
  // not be handed over. Returns with the worker released.
  void deliver();
  // [main-thread] Ends a transfer in progress and gives up an outcome not yet delivered.
  void abort();
  // [main-thread] The handle is gone: as abort, and no callback runs from now on.
  void release();

  bool isRunning() const;
  bool isDelivering() const;
  std::string responseText() const;
  std::string errorText() const;

 private:
  enum class Phase { idle, working, handedOver, delivering, done };

  void finishHandOver(std::unique_lock<std::mutex>& lock);
  void endRun();

  const std::string url_;
  const std::unique_ptr<Callback> onResponse_;
  const std::unique_ptr<Callback> onError_;
  const std::shared_ptr<WebRoot> root_;
  AbortSignal abort_;

  mutable std::mutex mutex_;
  std::condition_variable handedBack_;
  Phase phase_ = Phase::idle;
  bool running_ = false;
  bool released_ = false;
  bool answered_ = false;
  std::string body_;
  // One of the error texts; null for none.
  const char* error_ = nullptr;
};

}  // namespace hdi::core::internal
