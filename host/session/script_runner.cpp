#include "host/session/script_runner.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "host/session/commands.hpp"
#include "host/session/script_words.hpp"

namespace host {
namespace {

constexpr char kPrompt[] = "plugin-host> ";
constexpr int kIdleMillis = 50;

bool skipped(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

void runLine(Session& session, const std::string& line) {
  if (!skipped(line)) execute(session, splitWords(line));
}

}  // namespace

void runScript(Session& session, std::istream& script, const std::string& name) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      runLine(session, line);
    } catch (const std::exception& e) {
      throw ScriptError(name + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  if (script.bad()) throw ScriptError(name + ": cannot read: " + std::strerror(errno));
}

void runScriptFile(Session& session, const std::string& path) {
  std::ifstream script(path);
  if (!script) throw ScriptError(path + ": cannot open: " + std::strerror(errno));
  runScript(session, script, path);
}

void runInteractive(Session& session, int input, std::ostream& out, std::ostream& err) {
  std::string pending;
  bool atEnd = false;
  out << kPrompt << std::flush;
  while (!atEnd) {
    pollfd fd{input, POLLIN, 0};
    const int ready = poll(&fd, 1, kIdleMillis);
    if (ready == 0) {
      session.host().queue().dispatchPending();
      continue;
    }
    if (ready < 0 && errno == EINTR) continue;
    char buffer[4096];
    const ssize_t n = ready < 0 ? -1 : read(input, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      atEnd = true;
      if (pending.empty()) break;
      pending += '\n';
    } else {
      pending.append(buffer, static_cast<std::size_t>(n));
    }
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      try {
        runLine(session, line);
      } catch (const std::exception& e) {
        err << "error: " << e.what() << std::endl;
      }
      if (!atEnd) out << kPrompt << std::flush;
    }
  }
  out << "\n";
}

}  // namespace host
