// The command line of plugin-host.
#pragma once

#include <string>
#include <vector>

namespace host::cli {

enum class Mode { OneGo, Script, Interactive, Resources, DumpResource };

struct Options {
  Mode mode = Mode::OneGo;
  std::string document;
  std::string plugin;
  std::vector<std::string> select;  // words of the select command
  std::string modifiers;
  std::vector<std::string> choose;
  std::string save;
  std::string script;
  std::string transcript;
  std::string today;
  std::string appData;
  std::string screen;
  std::string hostVersion;
  std::string osVersion;
  std::string browser;
  std::string trust;
  std::vector<std::string> resolve;
  std::string snapshots;
  std::string resourcesOf;
  std::string dumpType;
  std::uint32_t dumpId = 0;
  std::string dumpLibrary;
};

// Parses argv. Returns -1 when the program should go on, otherwise the exit
// code to end with (0 after --help, 2 after a usage error, which it reports
// on stderr in one line).
int parseOptions(int argc, char** argv, Options& options);

}  // namespace host::cli
