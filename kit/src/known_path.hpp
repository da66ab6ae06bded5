// What the kit has read of paths, kept while nothing can have changed it, so that one command's
// several questions about one path (closedness, segment count, last piece, end anchors) cost one
// host call each.
//
// Everything known is forgotten when control passes between host and plug-in (the host's entry
// point, window events, work handed to the main thread: on the way in and on the way out), when
// the kit calls the host outside the document suites (such a call may run the host's loops), and
// when the kit edits art whose contents it cannot tell apart from what it read. An edit through
// the handle that made the art, of path art made after the last read, forgets nothing: no fact
// kept can be about art that did not exist when it was read. Anything in the kit that changes
// path segments or closedness must say so here.
#pragma once

#include <atomic>
#include <cstdint>

#include "abi/hdi_path_suite.h"
#include "abi/hdi_types.h"

namespace hdi::core::internal {

// Inline below: asked around every read and edit of a path.
namespace known {
// Counts what may have changed anything; facts hold while it stands where they read it.
extern std::atomic<std::uint64_t> forgotten;
// The main thread is the one whose mark equals the kit's; the kit's changes when it learns the
// main thread anew. Initial-exec: a load relative to the thread pointer, where asking for the
// thread's id is a call.
extern std::atomic<std::uint32_t> mainMark;
[[gnu::tls_model("initial-exec")]] extern constinit thread_local std::uint32_t threadMark;
}  // namespace known

// [main-thread] Called where the kit learns which thread is the host's main one.
void knowMainThread();
// [any-thread]
inline bool onMainThread() {
  const std::uint32_t main = known::mainMark.load(std::memory_order_relaxed);
  return main != 0 && main == known::threadMark;
}

// [any-thread] Forgets everything read of the document.
inline void forgetDocument() {
  known::forgotten.fetch_add(1, std::memory_order_relaxed);
}

// [main-thread] The stamp of facts read now.
std::uint64_t readStamp();
// [main-thread] Whether facts of that stamp still hold, for a caller that has made sure of the
// thread; never for stamp 0.
inline bool holdsHere(std::uint64_t stamp) {
  return stamp == known::forgotten.load(std::memory_order_relaxed);
}
// [any-thread] The same, and never off the main thread.
inline bool stillHolds(std::uint64_t stamp) {
  return holdsHere(stamp) && onMainThread();
}

// [main-thread] The kit made path art: the mark to give edited() for edits through its handle.
std::uint64_t madeMark();
// [any-thread] The kit edited path art; made is its mark from madeMark(), 0 for art the editing
// handle did not make.
void edited(std::uint64_t made);

// The segments read last, of one path at a time: one operation looks at no more.
struct KnownSegments {
  HdiArtHandle art = nullptr;
  std::uint64_t stamp = 0;
  // Up to two segments, each with its index (-1: none).
  std::int32_t index[2] = {-1, -1};
  HdiPathSegment segment[2] = {};
};

// [main-thread] The segments known of art, to be read and filled in; null off the main thread,
// where the host is asked every time.
KnownSegments* knownSegments(HdiArtHandle art);

// Forgets the document on the way into the kit from the host and on the way back out.
class HostEntry {
 public:
  HostEntry() { forgetDocument(); }
  ~HostEntry() { forgetDocument(); }
  HostEntry(const HostEntry&) = delete;
  HostEntry& operator=(const HostEntry&) = delete;
};

}  // namespace hdi::core::internal
