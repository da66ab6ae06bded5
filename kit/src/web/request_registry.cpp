// Lock order: the registry's mutex (Shared::mutex) before a request core's mutex; the other way
// round never. Neither is held while the host is called (post, hold, release), while a callback
// runs or while a thread is joined.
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

RequestRegistry::RequestRegistry() : shared_(std::make_shared<Shared>()) {}

RequestRegistry::~RequestRegistry() {
  abortAll();
  // Only a worker whose callback is on the stack is left. It owns its share of the state and its
  // request, so letting it go cannot leave it with anything freed.
  std::lock_guard lock(shared_->mutex);
  for (auto& [id, run] : shared_->runs) {
    run.worker.detach();
  }
}

void RequestRegistry::start(std::shared_ptr<RequestCore> core) {
  std::vector<Run> done = take(*shared_, [](const Run& run) { return run.finished; });
  join(done);
  if (!core->beginRun()) {
    return;
  }
  if (!mainThreadReachable()) {
    core->failToStart();
    return;
  }
  // The request's last run has marked it idle; its worker is on its way out.
  std::vector<Run> previous = take(*shared_, [&](const Run& run) { return run.core == core; });
  join(previous);

  holdWork();
  bool started = false;
  {
    std::lock_guard lock(shared_->mutex);
    const std::uint64_t id = shared_->nextId++;
    // Registered before the worker exists, which may finish at once.
    try {
      Run& run = shared_->runs[id];
      run.core = core;
      run.worker = std::thread(&RequestRegistry::work, shared_, core, id, requestTimeouts());
      started = true;
    } catch (const std::exception&) {
      shared_->runs.erase(id);
    }
  }
  if (!started) {
    releaseWork();
    core->failToStart();
  }
}

void RequestRegistry::release(std::shared_ptr<RequestCore> core) {
  core->release();
  std::vector<Run> finished = take(*shared_, [&](const Run& run) {
    return run.finished || (run.core == core && !core->isRunning());
  });
  join(finished);
}

void RequestRegistry::abortAll() {
  // A worker whose callback is running cannot be joined from inside that callback; its hand-over
  // joins it when the callback returns.
  std::vector<Run> runs = take(*shared_, [](const Run& run) { return !run.core->isDelivering(); });
  for (Run& run : runs) {
    run.core->abort();
  }
  join(runs);
}

void RequestRegistry::handOver(void* data) {
  // Held, because the callback may end the registry (an exit or unload from inside it).
  const std::shared_ptr<Shared> shared = instance().shared_;
  const std::uint64_t id = runId(data);
  std::shared_ptr<RequestCore> core;
  {
    std::lock_guard lock(shared->mutex);
    const auto found = shared->runs.find(id);
    if (found == shared->runs.end()) {
      return;  // given up at shutdown
    }
    core = found->second.core;
  }
  core->deliver();
  // The worker only tidies up now; joining it here frees a request released in its callback.
  std::vector<Run> run =
      take(*shared, [&](const Run& candidate) { return candidate.core == core; });
  join(run);
}

void RequestRegistry::work(std::shared_ptr<Shared> shared, std::shared_ptr<RequestCore> core,
                           std::uint64_t id, RequestTimeouts timeouts) {
  core->work(timeouts, &RequestRegistry::handOver, runData(id));
  releaseWork();
  std::lock_guard lock(shared->mutex);
  if (const auto found = shared->runs.find(id); found != shared->runs.end()) {
    found->second.finished = true;
  }
}

template <class Match>
std::vector<RequestRegistry::Run> RequestRegistry::take(Shared& shared, Match match) {
  std::vector<Run> taken;
  std::lock_guard lock(shared.mutex);
  for (auto it = shared.runs.begin(); it != shared.runs.end();) {
    if (match(it->second)) {
      taken.push_back(std::move(it->second));
      it = shared.runs.erase(it);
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
