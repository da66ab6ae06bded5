#include "known_path.hpp"

#include <atomic>

namespace hdi::core::internal {

namespace known {
// Starts at 1 so that stamp 0 never holds.
std::atomic<std::uint64_t> forgotten{1};
std::atomic<std::uint32_t> mainMark{0};
[[gnu::tls_model("initial-exec")]] constinit thread_local std::uint32_t threadMark = 0;
}  // namespace known

namespace {

// Main thread only: the mark of the art made last, and the mark current at the last read.
std::uint64_t gMarks = 0;
std::uint64_t gLastRead = 0;

KnownSegments gSegments;

}  // namespace

void knowMainThread() {
  known::threadMark = known::mainMark.fetch_add(1, std::memory_order_relaxed) + 1;
  forgetDocument();
}

std::uint64_t readStamp() {
  gLastRead = gMarks;
  return known::forgotten.load(std::memory_order_relaxed);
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
