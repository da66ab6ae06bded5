// What the kit has read of a path, kept while nothing can have changed it, so that one operation's
// several questions about one path (segment count, closedness, last piece, end anchors) cost one
// host call each.
//
// Everything known is forgotten when control passes between host and plug-in (the host's entry
// point, window events, work handed to the main thread: on the way in and on the way out), when
// the kit calls the host outside the document suites (such a call may run the host's loops), and
// when the kit edits art whose contents it cannot tell apart from the path. An edit of one path
// forgets what was read of that path only. Anything in the kit that changes path segments or
// closedness must say so here.
#pragma once

#include <cstdint>

#include "abi/hdi_path_suite.h"
#include "abi/hdi_types.h"

namespace hdi::core::internal {

struct PathFacts {
  std::int32_t segments = -1;  // -1: not read
  std::int8_t closed = -1;     // -1: not read
  // Up to two segments read, each with its index (-1: none).
  std::int32_t index[2] = {-1, -1};
  HdiPathSegment segment[2] = {};
};

// [main-thread] Called where the kit learns which thread is the host's main one.
void knowMainThread();

// [any-thread] Forgets everything read of the document.
void forgetDocument();
// [any-thread] Forgets what was read of path art after the kit edited it.
void forgetPath(HdiArtHandle art);

// [main-thread] The facts of art read since nothing changed it, to be read and filled in; null off
// the main thread, where the host is asked every time.
PathFacts* knownFacts(HdiArtHandle art);

// Forgets the document on the way into the kit from the host and on the way back out.
class HostEntry {
 public:
  HostEntry() { forgetDocument(); }
  ~HostEntry() { forgetDocument(); }
  HostEntry(const HostEntry&) = delete;
  HostEntry& operator=(const HostEntry&) = delete;
};

}  // namespace hdi::core::internal
