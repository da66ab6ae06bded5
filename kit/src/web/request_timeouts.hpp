#pragma once

#include <chrono>

namespace hdi::core::internal {

// How long a request waits for the server, so that one that never answers ends in bounded time.
struct RequestTimeouts {
  // Connection and TLS handshake.
  std::chrono::milliseconds connect{30000};
  // Slower than one byte a second for this long, whether waiting for the answer or inside the
  // body. A server that trickles bytes faster than that is not cut short.
  std::chrono::seconds stall{30};
};

// [any-thread] Requests take the timeouts in force when they start.
RequestTimeouts requestTimeouts();
void setRequestTimeouts(const RequestTimeouts& timeouts);

}  // namespace hdi::core::internal
