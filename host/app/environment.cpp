/*
 * Supplies the clock and the application-data folder that plug-ins see, each settable for
 * repeatable sessions. One mutex guards both, so getters may run on any thread.
 */
#include "host/app/environment.hpp"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace host {

std::int64_t parseDayNumber(const std::string& date) {
  const auto bad = std::invalid_argument("expected a date YYYY-MM-DD, got \"" + date + "\"");
  // The shape is checked first, so the conversions below only ever see digits.
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') throw bad;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (date[i] < '0' || date[i] > '9') throw bad;
  }
  const std::chrono::year_month_day ymd{std::chrono::year(std::stoi(date.substr(0, 4))),
                                        std::chrono::month(std::stoul(date.substr(5, 2))),
                                        std::chrono::day(std::stoul(date.substr(8, 2)))};
  // Rejects impossible dates such as 2023-02-30.
  if (!ymd.ok()) throw bad;
  return std::chrono::sys_days(ymd).time_since_epoch().count();
}

Environment::Environment() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset; with no HOME the folder falls back to ./.local/share.
  if (xdg && *xdg) {
    folders_.emplace_back(xdg);
  } else {
    folders_.emplace_back(std::string(home && *home ? home : ".") + "/.local/share");
  }
}

std::int64_t Environment::timeNow() const {
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  std::lock_guard lock(mutex_);
  if (!dayNumber_) return now;
  constexpr std::int64_t kDay = 86400;
  // The double modulo keeps the time of day in 0..86399 even for a negative time. On a set day of
  // 1, real time 3600 gives 86400 + 3600.
  const std::int64_t timeOfDay = ((now % kDay) + kDay) % kDay;
  return *dayNumber_ * kDay + timeOfDay;
}

void Environment::setToday(const std::string& date) {
  const std::int64_t day = parseDayNumber(date);
  std::lock_guard lock(mutex_);
  dayNumber_ = day;
}

const char* Environment::appDataFolder() const {
  std::lock_guard lock(mutex_);
  // List nodes never move, so a pointer returned earlier stays valid after setAppData appends.
  return folders_.back().c_str();
}

void Environment::setAppData(const std::string& folder) {
  std::lock_guard lock(mutex_);
  folders_.push_back(folder);
}

}  // namespace host
