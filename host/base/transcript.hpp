// The transcript: every host-visible event, one JSON object per line.
#pragma once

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

  // [any-thread] Writes one line and flushes it.
  void event(std::string_view name, const std::vector<JsonField>& fields = {});

 private:
  std::mutex mutex_;
  std::ofstream file_;
};

}  // namespace host
