#include "known_path.hpp"

#include <atomic>
#include <thread>

namespace hdi::core::internal {
namespace {

// Counts what may have changed anything; facts hold while it stands where they read it. Starts at
// 1 so that stamp 0 never holds.
std::atomic<std::uint64_t> gForgotten{1};

// Main thread only: the mark of the art made last, and the mark current at the last read.
std::uint64_t gMarks = 0;
std::uint64_t gLastRead = 0;

KnownSegments gSegments;
std::atomic<std::thread::id> gMainThread{};

}  // namespace

bool holdsHere(std::uint64_t stamp) {
  return stamp == gForgotten.load(std::memory_order_relaxed);
}

void knowMainThread() {
  gMainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
  forgetDocument();
}

bool onMainThread() {
  const std::thread::id main = gMainThread.load(std::memory_order_relaxed);
  return main != std::thread::id() && main == std::this_thread::get_id();
}

void forgetDocument() {
  gForgotten.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t readStamp() {
  gLastRead = gMarks;
  return gForgotten.load(std::memory_order_relaxed);
}

bool stillHolds(std::uint64_t stamp) {
  return holdsHere(stamp) && onMainThread();
}

std::uint64_t madeMark() {
  return ++gMarks;
}

void edited(std::uint64_t made) {
  // Art made after the last read is in nothing read.
  if (made == 0 || !onMainThread() || gLastRead >= made) forgetDocument();
}

KnownSegments* knownSegments(HdiArtHandle art) {
  if (art == nullptr || !onMainThread()) {
    return nullptr;
  }
  if (gSegments.art != art || !holdsHere(gSegments.stamp)) {
    gSegments = KnownSegments{};
    gSegments.art = art;
    gSegments.stamp = readStamp();
  }
  return &gSegments;
}

}  // namespace hdi::core::internal
