#pragma once

#include <string>

#include "abort_signal.hpp"
#include "request_timeouts.hpp"
#include "web_root.hpp"

namespace hdi::core::internal {

struct GetResult {
  // The server answered: its headers arrived, whatever the status.
  bool answered = false;
  // As received; a read that failed part-way ends it there.
  std::string body;
};

// [worker] One GET of url, following redirects to https addresses only. Returns early, with
// whatever it has, when abort is raised.
GetResult httpGet(const std::string& url, const WebRoot& root, const RequestTimeouts& timeouts,
                  AbortSignal& abort);

}  // namespace hdi::core::internal
