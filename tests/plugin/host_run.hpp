// Running plugin-host with the built plug-in, as a user would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plugin_host_run.hpp"

namespace plugin_test {

using hosttest::HostRun;

// Every session keeps its preferences in the test's folder, and the update
// check's server name resolves to a closed port on this machine.
inline const char* const kMakerServerOnLoopback = "www.kezmoor.example:443:127.0.0.1";

inline HostRun pluginHost(const hosttest::TempDir& dir, std::vector<std::string> args,
                          const std::string& resolve = kMakerServerOnLoopback) {
  std::filesystem::create_directories(dir.file("appdata"));
  args.insert(args.begin(), {"--appdata", dir.file("appdata"), "--resolve", resolve});
  return hosttest::plugInHost(dir, args);
}

}  // namespace plugin_test
