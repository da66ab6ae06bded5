/*
 * Gives the storage tests control over what the kit's host queries return. Each setter fills a
 * file-local optional. hostTimeNow and hostLocalAppDataFolder copy that value out and return true,
 * or return false when it is empty. The values stay set across tests until a test resets them.
 */
#include "fake_host_environment.hpp"

#include <chrono>

#include "host_environment.hpp"

namespace kit_storage_test {

namespace {
std::optional<std::int64_t> hostClock;
std::optional<std::string> hostFolder;
}  // namespace

void setHostClock(std::optional<std::int64_t> unixSeconds) {
  hostClock = unixSeconds;
}

void setHostFolder(std::optional<std::string> path) {
  hostFolder = std::move(path);
}

// Days since the epoch times 86400 plus 43200. For example, noonUtc(1970, 1, 1) is 0 + 43200 =
// 43200.
std::int64_t noonUtc(int year, unsigned month, unsigned day) {
  const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                                   std::chrono::day{day}};
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count() + 43200;
}

}  // namespace kit_storage_test

namespace hdi::core::internal {

bool hostTimeNow(std::int64_t& unixSeconds) {
  if (!kit_storage_test::hostClock) {
    return false;
  }
  unixSeconds = *kit_storage_test::hostClock;
  return true;
}

bool hostLocalAppDataFolder(std::string& path) {
  if (!kit_storage_test::hostFolder) {
    return false;
  }
  path = *kit_storage_test::hostFolder;
  return true;
}

}  // namespace hdi::core::internal
