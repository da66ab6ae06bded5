// The transcript: every host-visible event, one JSON object per line.
#pragma once

#include <atomic>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/json_line.hpp"

namespace host {

class Transcript {
 public:
  // A transcript that writes nowhere until open() is called.
  Transcript() = default;
  // Starts (or empties) the file. Throws std::runtime_error when it cannot.
  void open(const std::string& path);

  // [any-thread] Whether events go anywhere: callers on busy paths build an
  // event's fields only when they do.
  bool enabled() const { return enabled_.load(std::memory_order_relaxed); }

  // [any-thread] Writes one line and flushes it.
  void event(std::string_view name, const std::vector<JsonField>& fields = {});

 private:
  std::mutex mutex_;
  std::ofstream file_;
  std::atomic<bool> enabled_{false};
};

}  // namespace host
