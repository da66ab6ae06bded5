// What the host's operating system tells plug-ins about the user's
// environment: the clock's date and the local application-data folder. A
// session can set both, so that runs are repeatable.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace host {

class Environment {
 public:
  // The folder from $XDG_DATA_HOME, else ~/.local/share.
  Environment();

  // [any-thread] The clock: the real one, or today's time of day on the set date.
  std::int64_t timeNow() const;
  // "YYYY-MM-DD"; throws std::invalid_argument naming what was expected.
  void setToday(const std::string& date);

  // [any-thread] Stays valid for the host's lifetime, even after setAppData.
  const char* appDataFolder() const;
  void setAppData(const std::string& folder);

 private:
  mutable std::mutex mutex_;
  std::optional<std::int64_t> dayNumber_;  // days since 1970-01-01
  std::list<std::string> folders_;         // every folder ever set; the last one holds
};

// Days since 1970-01-01 of a "YYYY-MM-DD" date; throws std::invalid_argument.
std::int64_t parseDayNumber(const std::string& date);

}  // namespace host
