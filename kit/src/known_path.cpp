#include "known_path.hpp"

#include <atomic>
#include <thread>

#include "runtime.hpp"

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

bool onMainThread() {
  return std::this_thread::get_id() == runtime().mainThread;
}

}  // namespace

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
