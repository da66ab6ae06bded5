// Running session commands from a script file or from a terminal.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "host/session/command_input.hpp"
#include "host/session/session.hpp"

namespace host {

// One command per line; blank lines and lines starting with # are skipped.
// Modal windows take their input from the following lines. Stops at the
// first failing line with a ScriptError.
void runScript(Session& session, std::istream& script, const std::string& name);
void runScriptFile(Session& session, const std::string& path);

// Reads commands from the file descriptor until its end, with a prompt on
// out that names the open window; errors go to err and the session goes on.
// While the terminal is idle the host dispatches work handed to the main
// thread.
void runInteractive(Session& session, int input, std::ostream& out, std::ostream& err);

}  // namespace host
