// Running session commands from a script file or from a terminal.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "host/session/session.hpp"

namespace host {

// "FILE:LINE: what went wrong".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One command per line; blank lines and lines starting with # are skipped.
// Stops at the first failing line with a ScriptError.
void runScript(Session& session, std::istream& script, const std::string& name);
void runScriptFile(Session& session, const std::string& path);

// Reads commands from the file descriptor until its end, with a prompt on
// out; errors go to err and the session goes on. While the terminal is idle
// the host dispatches work handed to the main thread.
void runInteractive(Session& session, int input, std::ostream& out, std::ostream& err);

}  // namespace host
