#include "request_registry.hpp"

#include <cstdint>
#include <exception>

namespace hdi::core::internal {
namespace {

void* runData(std::uint64_t id) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

std::uint64_t runId(void* data) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
}

}  // namespace

RequestRegistry& RequestRegistry::instance() {
  static RequestRegistry registry;
  return registry;
}

RequestRegistry::~RequestRegistry() {
  abortAll();
  // Only a worker whose callback is on the stack is left; joinable threads must not be destroyed.
  for (auto& [id, run] : runs_) {
    run.worker.detach();
  }
}

void RequestRegistry::start(std::shared_ptr<RequestCore> core) {
  std::vector<Run> done = take([](const Run& run) { return run.finished; });
  join(done);
  if (!core->beginRun()) {
    return;
  }
  if (!mainThreadReachable()) {
    core->failToStart();
    return;
  }
  // The request's last run has marked it idle; its worker is on its way out.
  std::vector<Run> previous = take([&](const Run& run) { return run.core == core; });
  join(previous);

  holdWork();
  bool started = false;
  {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    // Registered before the worker exists, which may finish at once.
    try {
      Run& run = runs_[id];
      run.core = core;
      run.worker = std::thread(&RequestRegistry::work, this, core.get(), id, requestTimeouts());
      started = true;
    } catch (const std::exception&) {
      runs_.erase(id);
    }
  }
  if (!started) {
    releaseWork();
    core->failToStart();
  }
}

void RequestRegistry::release(std::shared_ptr<RequestCore> core) {
  core->release();
  std::vector<Run> finished = take(
      [&](const Run& run) { return run.finished || (run.core == core && !core->isRunning()); });
  join(finished);
}

void RequestRegistry::abortAll() {
  // A worker whose callback is running cannot be joined from inside that callback; its hand-over
  // joins it when the callback returns.
  std::vector<Run> runs = take([](const Run& run) { return !run.core->isDelivering(); });
  for (Run& run : runs) {
    run.core->abort();
  }
  join(runs);
}

void RequestRegistry::handOver(void* data) {
  RequestRegistry& registry = instance();
  const std::uint64_t id = runId(data);
  std::shared_ptr<RequestCore> core;
  {
    std::lock_guard lock(registry.mutex_);
    const auto found = registry.runs_.find(id);
    if (found == registry.runs_.end()) {
      return;  // given up at shutdown
    }
    core = found->second.core;
  }
  core->deliver();
  // The worker only tidies up now; joining it here frees a request released in its callback.
  std::vector<Run> run =
      registry.take([&](const Run& candidate) { return candidate.core == core; });
  join(run);
}

void RequestRegistry::work(RequestCore* core, std::uint64_t id, RequestTimeouts timeouts) {
  core->work(timeouts, &RequestRegistry::handOver, runData(id));
  releaseWork();
  std::lock_guard lock(mutex_);
  if (const auto found = runs_.find(id); found != runs_.end()) {
    found->second.finished = true;
  }
}

template <class Match>
std::vector<RequestRegistry::Run> RequestRegistry::take(Match match) {
  std::vector<Run> taken;
  std::lock_guard lock(mutex_);
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (match(it->second)) {
      taken.push_back(std::move(it->second));
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

void RequestRegistry::join(std::vector<Run>& runs) {
  for (Run& run : runs) {
    if (run.worker.joinable()) {
      run.worker.join();
    }
  }
  runs.clear();
}

void abortAllRequests() {
  RequestRegistry::instance().abortAll();
}

}  // namespace hdi::core::internal
