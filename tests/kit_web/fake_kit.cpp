/*
 * Provides the process-wide fake kit state and the kit functions the web code calls, routing them
 * to the fakes. Version and network queries copy from fakeKit() and always succeed. Posting,
 * holding and releasing go to FakeMainQueue, which keeps all its state under one mutex and
 * notifies on each post, hold and release so the waits can wake. dispatch takes the whole queue
 * under the lock and runs the work after unlocking. Work may therefore post again; anything posted
 * then waits for the next dispatch.
 */
#include "fake_kit.hpp"

namespace kit_web_test {

FakeKit& fakeKit() {
  static FakeKit kit;
  return kit;
}

FakeMainQueue& mainQueue() {
  static FakeMainQueue queue;
  return queue;
}

// A refused post is not queued, counted or logged, and the caller gets false.
bool FakeMainQueue::post(hdi::core::internal::MainThreadFn fn, void* data) {
  std::lock_guard lock(mutex_);
  if (refusing_) {
    return false;
  }
  queue_.push_back({fn, data});
  ++posted_;
  events_.emplace_back("post");
  changed_.notify_all();
  return true;
}

void FakeMainQueue::hold() {
  std::lock_guard lock(mutex_);
  ++held_;
  events_.emplace_back("hold");
  changed_.notify_all();
}

void FakeMainQueue::release() {
  std::lock_guard lock(mutex_);
  --held_;
  events_.emplace_back("release");
  changed_.notify_all();
}

std::size_t FakeMainQueue::dispatch() {
  std::deque<Work> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (const Work& work : batch) {
    work.fn(work.data);
  }
  return batch.size();
}

// Returns at once if work is already queued; it does not consume that work.
void FakeMainQueue::waitForPost() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !queue_.empty(); });
}

void FakeMainQueue::waitUntilNothingHeld() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return held_ == 0; });
}

int FakeMainQueue::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

std::size_t FakeMainQueue::posted() const {
  std::lock_guard lock(mutex_);
  return posted_;
}

void FakeMainQueue::refusePosts(bool refuse) {
  std::lock_guard lock(mutex_);
  refusing_ = refuse;
}

std::vector<std::string> FakeMainQueue::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

void FakeMainQueue::reset() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  posted_ = 0;
  held_ = 0;
  refusing_ = false;
  events_.clear();
}

void FakeMainQueue::note(const std::string& event) {
  std::lock_guard lock(mutex_);
  events_.push_back(event);
}

}  // namespace kit_web_test

namespace hdi::core::internal {

bool hostVersion(HostVersion& version) {
  version = kit_web_test::fakeKit().host;
  return true;
}

bool systemVersion(SystemVersion& version) {
  version = kit_web_test::fakeKit().system;
  return true;
}

bool networkSettings(NetworkSettings& settings) {
  settings = kit_web_test::fakeKit().network;
  return true;
}

bool postToMainThread(MainThreadFn fn, void* data) {
  return kit_web_test::mainQueue().post(fn, data);
}

void holdWork() {
  kit_web_test::mainQueue().hold();
}

void releaseWork() {
  kit_web_test::mainQueue().release();
}

bool mainThreadReachable() {
  return true;
}

// Read at the moment each outcome would be handed over, so tests can change it between post and
// dispatch.
bool outcomesMayBeHandedOver() {
  return kit_web_test::fakeKit().outcomesAllowed;
}

}  // namespace hdi::core::internal
