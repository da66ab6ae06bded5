#include "known_path.hpp"

#include <atomic>
#include <thread>

namespace hdi::core::internal {
namespace {

std::atomic<std::uint64_t> gEpoch{1};

struct Known {
  HdiArtHandle art = nullptr;
  std::uint64_t epoch = 0;
  PathFacts facts;
};

// Main thread only: one path at a time is all one operation looks at.
Known gKnown;
std::atomic<std::thread::id> gMainThread{};

bool onMainThread() {
  const std::thread::id main = gMainThread.load(std::memory_order_relaxed);
  return main != std::thread::id() && main == std::this_thread::get_id();
}

}  // namespace

void knowMainThread() {
  gMainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
  forgetDocument();
}

void forgetDocument() {
  gEpoch.fetch_add(1, std::memory_order_relaxed);
}

void forgetPath(HdiArtHandle art) {
  if (!onMainThread()) {
    forgetDocument();
  } else if (gKnown.art == art) {
    gKnown.art = nullptr;
  }
}

PathFacts* knownFacts(HdiArtHandle art) {
  if (art == nullptr || !onMainThread()) {
    return nullptr;
  }
  const std::uint64_t epoch = gEpoch.load(std::memory_order_relaxed);
  if (gKnown.art != art || gKnown.epoch != epoch) {
    gKnown.art = art;
    gKnown.epoch = epoch;
    gKnown.facts = PathFacts{};
  }
  return &gKnown.facts;
}

}  // namespace hdi::core::internal
