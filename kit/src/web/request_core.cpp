/*
 * Runs one request's life as a phase machine under one mutex. beginRun marks it running and
 * working; the worker's work does the GET, stores the outcome, posts a hand-over and waits on
 * handedBack_ until the phase is done. On the main thread deliver runs the response or error
 * callback, while abort and release give up an outcome still waiting. Each of these paths ends in
 * finishHandOver, which wakes the worker so it can call endRun and leave the request idle.
 */
#include "request_core.hpp"

#include "error_texts.hpp"
#include "http_get.hpp"

namespace hdi::core::internal {

RequestCore::RequestCore(std::string url, std::unique_ptr<Callback> onResponse,
                         std::unique_ptr<Callback> onError, std::shared_ptr<WebRoot> root)
    : url_(std::move(url)),
      onResponse_(std::move(onResponse)),
      onError_(std::move(onError)),
      root_(std::move(root)) {}

bool RequestCore::beginRun() {
  std::lock_guard lock(mutex_);
  if (running_) {
    return false;
  }
  running_ = true;
  phase_ = Phase::working;
  // A mark left from an earlier run must not cut the new one short.
  abort_.reset();
  return true;
}

void RequestCore::failToStart() {
  {
    std::lock_guard lock(mutex_);
    answered_ = false;
    error_ = nullptr;
    phase_ = Phase::delivering;
  }
  // Idle again even when the callback throws; a start inside it does nothing meanwhile.
  struct EndRun {
    RequestCore& core;
    ~EndRun() { core.endRun(); }
  } endRun{*this};
  onError_->invoke();
}

void RequestCore::work(const RequestTimeouts& timeouts, MainThreadFn handOver, void* run) {
  GetResult got;
  const char* error = kRootFailedText;
  if (root_ != nullptr) {
    got = httpGet(url_, *root_, timeouts, abort_);
    error = got.answered ? nullptr : kOpenFailedText;
  }

  std::unique_lock lock(mutex_);
  // An aborted or released request gets no hand-over; the worker only cleans up.
  if (abort_.raised() || released_) {
    phase_ = Phase::done;
  } else {
    answered_ = got.answered;
    if (answered_) {
      body_ = std::move(got.body);
    }
    error_ = error;
    phase_ = Phase::handedOver;
    // Unlocked while posting, so a hand-over that runs at once, or an abort, can take the lock.
    lock.unlock();
    const bool queued = postToMainThread(handOver, run);
    lock.lock();
    // Only a failed post with the phase unchanged ends the run here; if deliver or abort moved it
    // on first, that stands.
    if (!queued && phase_ == Phase::handedOver) {
      phase_ = Phase::done;
    }
  }
  // The texts stay valid until the callback has returned.
  handedBack_.wait(lock, [this] { return phase_ == Phase::done; });
  lock.unlock();
  endRun();
}

void RequestCore::deliver() {
  const bool allowed = outcomesMayBeHandedOver();
  bool answered = false;
  {
    std::unique_lock lock(mutex_);
    if (phase_ != Phase::handedOver) {
      return;
    }
    // The outcome is given up, but the worker is still released.
    if (released_ || !allowed) {
      finishHandOver(lock);
      return;
    }
    phase_ = Phase::delivering;
    answered = answered_;
  }
  // The lock is not held while the callback runs, so it can read the texts or ask isDelivering
  // without deadlock.
  const Callback& callback = answered ? *onResponse_ : *onError_;
  // This runs from the host's dispatch, which no exception may reach; the worker must be let go
  // whatever happens. Silent on purpose, as at the entry point.
  try {
    callback.invoke();
  } catch (...) {
  }
  std::unique_lock lock(mutex_);
  finishHandOver(lock);
}

void RequestCore::abort() {
  abort_.raise();
  std::unique_lock lock(mutex_);
  if (phase_ == Phase::handedOver) {
    finishHandOver(lock);
  }
}

void RequestCore::release() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  abort();
}

bool RequestCore::isRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

bool RequestCore::isDelivering() const {
  std::lock_guard lock(mutex_);
  return phase_ == Phase::delivering;
}

std::string RequestCore::responseText() const {
  std::lock_guard lock(mutex_);
  return body_;
}

std::string RequestCore::errorText() const {
  std::lock_guard lock(mutex_);
  return error_ != nullptr ? error_ : "";
}

void RequestCore::finishHandOver(std::unique_lock<std::mutex>& lock) {
  phase_ = Phase::done;
  // Unlocked before notifying, so the woken worker need not wait for this lock.
  lock.unlock();
  handedBack_.notify_all();
}

void RequestCore::endRun() {
  std::lock_guard lock(mutex_);
  body_.clear();
  error_ = nullptr;
  answered_ = false;
  phase_ = Phase::idle;
  running_ = false;
}

}  // namespace hdi::core::internal
