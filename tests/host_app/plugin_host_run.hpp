// Running the plugin-host program as a user would, with its output captured.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "temp_files.hpp"

namespace hosttest {

struct HostRun {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string shellQuoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// stdin: a file to read standard input from (default: nothing).
inline HostRun plugInHost(const TempDir& dir, const std::vector<std::string>& args,
                          const std::string& stdinFile = "/dev/null") {
  std::string command = shellQuoted(PLUGIN_HOST_PATH);
  for (const auto& a : args) command += " " + shellQuoted(a);
  command += " >" + shellQuoted(dir.file("stdout")) + " 2>" + shellQuoted(dir.file("stderr")) +
             " <" + shellQuoted(stdinFile);
  const int status = std::system(command.c_str());
  HostRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(dir.file("stdout"));
  run.err = readFile(dir.file("stderr"));
  return run;
}

}  // namespace hosttest
