// The session commands, shared by scripts and the interactive prompt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/session/session.hpp"

namespace host {

struct Command {
  std::string_view name;
  std::string_view arguments;  // as shown in help, e.g. "[SECONDS]"
  std::string_view help;
  std::size_t minArgs;
  std::size_t maxArgs;  // SIZE_MAX: any number
  void (*run)(Session& session, const std::vector<std::string>& args);
};

const std::vector<Command>& commands();

// Runs words[0] with the rest as arguments. Throws CommandError for an unknown
// command or a wrong number of arguments, and passes on what the command
// throws.
void execute(Session& session, const std::vector<std::string>& words);

// One line per command: usage and what it does.
std::string commandHelp();

// Whether the command is one the user gives to a modal window (or that does
// no harm there), so that an open modal window stays open for it.
bool actsInModalWindows(std::string_view name);

}  // namespace host
