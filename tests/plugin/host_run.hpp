// Running plugin-host with the built plug-in, as a user would.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_files.hpp"

namespace plugin_test {

struct HostRun {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Every session keeps its preferences in the test's folder, and the update
// check's server name resolves to a closed port on this machine.
inline const char* const kMakerServerOnLoopback = "www.kezmoor.example:443:127.0.0.1";

inline HostRun pluginHost(const hosttest::TempDir& dir, const std::vector<std::string>& args,
                          const std::string& resolve = kMakerServerOnLoopback) {
  std::filesystem::create_directories(dir.file("appdata"));
  std::string command = quoted(PLUGIN_HOST_PATH) + " --appdata " + quoted(dir.file("appdata")) +
                        " --resolve " + resolve;
  for (const auto& a : args) command += " " + quoted(a);
  command += " >" + quoted(dir.file("stdout")) + " 2>" + quoted(dir.file("stderr")) + " </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, hosttest::readFile(dir.file("stdout")),
          hosttest::readFile(dir.file("stderr"))};
}

}  // namespace plugin_test
