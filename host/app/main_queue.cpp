/*
 * Keeps a mutex-guarded queue of calls that plug-ins post from any thread and the main thread runs
 * in batches. Only added owners may post or hold. Holds are counted per owner and keep
 * waitUntilIdle waiting even when the queue is empty. Every post, release and owner removal
 * signals the condition variable, so a waiting main thread wakes to dispatch or re-check.
 */
#include "host/app/main_queue.hpp"

#include <algorithm>

namespace host {

void MainQueue::addOwner(Owner owner) {
  std::lock_guard lock(mutex_);
  owners_.insert(owner);
}

std::size_t MainQueue::removeOwner(Owner owner) {
  std::lock_guard lock(mutex_);
  owners_.erase(owner);
  holds_.erase(owner);
  const auto before = queue_.size();
  // The number returned is the queue length before minus after, i.e. that owner's dropped pieces.
  std::erase_if(queue_, [&](const Work& w) { return w.owner == owner; });
  changed_.notify_all();
  return before - queue_.size();
}

HdiErr MainQueue::post(Owner owner, HdiMainThreadFn fn, void* data) {
  if (!fn) return HDI_ERR_BAD_PARAMETER;
  std::lock_guard lock(mutex_);
  if (!owners_.contains(owner)) return HDI_ERR_BAD_PARAMETER;
  queue_.push_back({owner, fn, data});
  changed_.notify_all();
  return HDI_ERR_NONE;
}

HdiErr MainQueue::hold(Owner owner) {
  std::lock_guard lock(mutex_);
  if (!owners_.contains(owner)) return HDI_ERR_BAD_PARAMETER;
  // operator[] starts a new owner at zero before the increment.
  ++holds_[owner];
  return HDI_ERR_NONE;
}

HdiErr MainQueue::release(Owner owner) {
  std::lock_guard lock(mutex_);
  auto it = holds_.find(owner);
  // A release needs a positive count. A count back at zero stays in the map and adds nothing to
  // heldLocked.
  if (!owners_.contains(owner) || it == holds_.end() || it->second == 0)
    return HDI_ERR_BAD_PARAMETER;
  --it->second;
  changed_.notify_all();
  return HDI_ERR_NONE;
}

std::size_t MainQueue::dispatchPending() {
  std::deque<Work> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock and running outside it lets work post more without deadlock; that
    // new work lands in queue_ for the next dispatch.
    batch.swap(queue_);
  }
  std::size_t ran = 0;
  while (!batch.empty()) {
    const Work work = batch.front();
    batch.pop_front();
    {
      // The owner may have been removed by earlier work of this batch.
      std::lock_guard lock(mutex_);
      if (!owners_.contains(work.owner)) continue;
    }
    // Runs without the lock, so fn may call post, hold, release or removeOwner.
    work.fn(work.data);
    ++ran;
  }
  return ran;
}

MainQueue::WaitResult MainQueue::waitUntilIdle(std::chrono::steady_clock::duration timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  WaitResult result;
  while (true) {
    result.ran += dispatchPending();
    std::unique_lock lock(mutex_);
    if (queue_.empty() && heldLocked() == 0) {
      result.finished = true;
      return result;
    }
    // Work posted while the batch ran makes the predicate true at once, and the loop dispatches
    // again. A timeout, or a wake with the predicate still false, returns the counts left.
    if (std::chrono::steady_clock::now() >= deadline || !changed_.wait_until(lock, deadline, [&] {
          return !queue_.empty() || heldLocked() == 0;
        })) {
      result.pending = queue_.size();
      result.held = heldLocked();
      return result;
    }
  }
}

std::size_t MainQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

int MainQueue::held() const {
  std::lock_guard lock(mutex_);
  return heldLocked();
}

// The caller must hold mutex_.
int MainQueue::heldLocked() const {
  int total = 0;
  for (const auto& [owner, count] : holds_) total += count;
  return total;
}

}  // namespace host
