/*
 * Writes the transcript under one mutex: open truncates the file and turns on enabled(), and event
 * appends one JSON line and flushes it at once.
 */
#include "host/base/transcript.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace host {

void Transcript::open(const std::string& path) {
  std::lock_guard lock(mutex_);
  file_.open(path, std::ios::out | std::ios::trunc);
  if (!file_)
    throw std::runtime_error("cannot write transcript " + path + ": " + std::strerror(errno));
  enabled_.store(true, std::memory_order_relaxed);
}

void Transcript::event(std::string_view name, const std::vector<JsonField>& fields) {
  std::lock_guard lock(mutex_);
  // Before a successful open, events are silently dropped.
  if (!file_.is_open()) return;
  file_ << jsonLine(name, fields) << '\n';
  file_.flush();
}

}  // namespace host
