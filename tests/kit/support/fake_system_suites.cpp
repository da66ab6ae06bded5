/*
 * Serves the fake host's system and main-thread queue suites as free functions over the active
 * FakeHost, and implements the FakeMainQueue their posts land in. Each suite call checks its
 * pointers and plug-in, then answers from fields the test set on the host. Strings and arrays it
 * hands out are kept in handedOutTexts and handedOutLists so they stay valid after the test
 * changes its settings. Posts may come from any thread and are queued under a mutex; the test
 * thread runs them through dispatch, waitAndDispatch or waitIdle, and each wait is bounded by
 * kHangGuard. hold and release count work still in flight, and waitIdle uses that count to know
 * when the plug-in is done.
 */
#include "fake_system_suites.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <string>
#include <vector>

#include "fake_host.hpp"

namespace kit_test {
namespace {

// Upper bound on every wait for the queue; when it passes, the test fails instead of hanging.
constexpr std::chrono::seconds kHangGuard{60};

// Dereferenced without a check: every suite function here relies on a FakeHost existing while the
// kit calls it.
FakeHost& host() {
  return *FakeHost::active();
}

HdiErr getTimeNow(int64_t* unixSeconds) {
  if (unixSeconds == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // Without a clock of the test's, the kit reads the system's.
  if (!host().clockSeconds) {
    return HDI_ERR_REFUSED;
  }
  *unixSeconds = *host().clockSeconds;
  return HDI_ERR_NONE;
}

// A lasting copy of text, the same one while text stays the same.
const char* handOut(const std::string& text) {
  // Searches for an equal string so repeated calls with the same text return the same pointer;
  // std::list never moves its elements, so pointers handed out earlier stay valid as more are
  // added. Example: handing out "a" twice stores one entry, and handing out "b" afterwards leaves
  // the pointer for "a" unchanged.
  std::list<std::string>& texts = host().handedOutTexts;
  const auto same = std::find(texts.begin(), texts.end(), text);
  return (same != texts.end() ? *same : texts.emplace_back(text)).c_str();
}

HdiErr getLocalAppDataFolder(const char** path) {
  if (path == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // An empty folder string means the test set none; *path is left untouched.
  if (host().appDataFolder.empty()) {
    return HDI_ERR_NOT_FOUND;
  }
  *path = handOut(host().appDataFolder);
  return HDI_ERR_NONE;
}

HdiErr getOsVersion(int32_t* major, int32_t* minor, int32_t* servicePack) {
  if (major == nullptr || minor == nullptr || servicePack == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *major = host().osVersion[0];
  *minor = host().osVersion[1];
  *servicePack = host().osVersion[2];
  return HDI_ERR_NONE;
}

HdiErr getNetworkSettings(const char** trustFile, const char* const** resolve, int32_t* count) {
  if (trustFile == nullptr || resolve == nullptr || count == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  FakeHost& h = host();
  std::vector<const char*> entries;
  for (const std::string& entry : h.resolve) {
    entries.push_back(handOut(entry));
  }
  // A new array is stored only when the entries differ from the last one handed out, so unchanged
  // settings yield the same array pointer; older arrays stay in the list and remain valid.
  if (h.handedOutLists.empty() || h.handedOutLists.back() != entries) {
    h.handedOutLists.push_back(std::move(entries));
  }
  *trustFile = h.trustFile.empty() ? nullptr : handOut(h.trustFile);
  *resolve = h.handedOutLists.back().empty() ? nullptr : h.handedOutLists.back().data();
  *count = static_cast<int32_t>(h.handedOutLists.back().size());
  return HDI_ERR_NONE;
}

HdiErr post(HdiPluginRef plugin, HdiMainThreadFn fn, void* data) {
  // Only the plug-in the messages name may post; a refusing queue turns into HDI_ERR_REFUSED.
  if (plugin != FakeHost::plugin() || fn == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  return host().mainQueue.post(fn, data) ? HDI_ERR_NONE : HDI_ERR_REFUSED;
}

HdiErr holdWork(HdiPluginRef plugin) {
  if (plugin != FakeHost::plugin()) {
    return HDI_ERR_BAD_PARAMETER;
  }
  host().mainQueue.hold();
  return HDI_ERR_NONE;
}

// A release for another plug-in, or one without a matching hold, is reported as a bad parameter.
HdiErr releaseWork(HdiPluginRef plugin) {
  return plugin == FakeHost::plugin() && host().mainQueue.release() ? HDI_ERR_NONE
                                                                    : HDI_ERR_BAD_PARAMETER;
}

}  // namespace

const HdiSystemSuite kFakeSystemSuite{getTimeNow, getLocalAppDataFolder};
const HdiSystemSuite2 kFakeSystemSuite2{getTimeNow, getLocalAppDataFolder, getOsVersion,
                                        getNetworkSettings};
const HdiMainQueueSuite kFakeMainQueueSuite{post, holdWork, releaseWork};

bool FakeMainQueue::post(HdiMainThreadFn fn, void* data) {
  std::lock_guard lock(mutex_);
  if (refusing_) {
    return false;
  }
  queue_.emplace_back(fn, data);
  // Wakes waitForWork and waitIdle, which wait on the same condition variable from the test
  // thread.
  changed_.notify_all();
  return true;
}

void FakeMainQueue::refusePosts(bool refuse) {
  std::lock_guard lock(mutex_);
  refusing_ = refuse;
}

void FakeMainQueue::hold() {
  std::lock_guard lock(mutex_);
  ++held_;
  changed_.notify_all();
}

bool FakeMainQueue::release() {
  std::lock_guard lock(mutex_);
  if (held_ == 0) {
    return false;
  }
  --held_;
  changed_.notify_all();
  return true;
}

bool FakeMainQueue::waitForWork() {
  std::unique_lock lock(mutex_);
  // The predicate form returns false only when the guard elapsed with the queue still empty.
  if (!changed_.wait_for(lock, kHangGuard, [&] { return !queue_.empty(); })) {
    ADD_FAILURE() << "no work was posted to the main thread";
    return false;
  }
  return true;
}

int FakeMainQueue::dispatch() {
  std::deque<std::pair<HdiMainThreadFn, void*>> now;
  {
    std::lock_guard lock(mutex_);
    // The queue is swapped out under the lock and run unlocked, so work that posts more work
    // neither deadlocks nor runs in this pass; its follow-ups wait for the next dispatch.
    now.swap(queue_);
  }
  for (const auto& [fn, data] : now) {
    fn(data);
  }
  return static_cast<int>(now.size());
}

int FakeMainQueue::waitAndDispatch() {
  return waitForWork() ? dispatch() : 0;
}

bool FakeMainQueue::waitIdle() {
  // Work still held may wait for its hand-over to run here.
  for (;;) {
    // Each round runs what is queued, then waits until all holds are released or new work arrives;
    // new work is run by the next round. Example: hold, post, release from a worker runs the
    // posted work and returns true once held_ is 0 and the queue is empty.
    dispatch();
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, kHangGuard, [&] { return held_ == 0 || !queue_.empty(); })) {
      ADD_FAILURE() << "work of the plug-in is still in flight";
      return false;
    }
    if (held_ == 0 && queue_.empty()) {
      return true;
    }
  }
}

int FakeMainQueue::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

int FakeMainQueue::queued() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size());
}

}  // namespace kit_test
