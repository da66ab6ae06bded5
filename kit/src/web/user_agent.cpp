/*
 * Builds the user-agent string from the host's version and the system's version, naming the system
 * by the newest listed release that it reaches or passes.
 */
#include "user_agent.hpp"

#include <array>
#include <tuple>

namespace hdi::core::internal {
namespace {

struct WindowsRelease {
  std::int32_t major;
  std::int32_t minor;
  std::int32_t servicePack;
  const char* text;
};

// Newest first; a system names the first release it reaches.
constexpr std::array<WindowsRelease, 11> kReleases{{
    {10, 0, 0, "/10.0.0"},
    {6, 3, 0, "/6.3.0"},
    {6, 2, 0, "/6.2.0"},
    {6, 1, 1, "/6.1.1"},
    {6, 1, 0, "/6.1.0"},
    {6, 0, 2, "/6.0.2"},
    {6, 0, 1, "/6.0.1"},
    {6, 0, 0, "/6.0.0"},
    {5, 1, 3, "/5.1.3"},
    {5, 1, 2, "/5.1.2"},
    {5, 1, 1, "/5.1.1"},
}};
constexpr char kOldestRelease[] = "/5.1.0";

const char* windowsRelease(const SystemVersion& system) {
  // Tuples compare lexicographically: major first, then minor, then service pack. For 6.1 with
  // service pack 0, every entry down to 6.1.1 is higher, so 6.1.0 is the first one reached.
  const auto reached = std::tie(system.major, system.minor, system.servicePack);
  for (const WindowsRelease& release : kReleases) {
    if (reached >= std::tie(release.major, release.minor, release.servicePack)) {
      return release.text;
    }
  }
  // Any version below 5.1.1, down to an all-zero one, is named as the oldest release.
  return kOldestRelease;
}

}  // namespace

std::string userAgent(const HostVersion& host, const SystemVersion& system) {
  // For host 1.2.3 on system 10.0, the version part reads 1.2.3 and the system part reads /10.0.0.
  return "Illustrator/" + std::to_string(host.major) + "." + std::to_string(host.minor) + "." +
         std::to_string(host.revision) + " WinINet Windows" + windowsRelease(system) + " (x64)";
}

}  // namespace hdi::core::internal
