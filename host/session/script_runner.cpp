/*
 * Provides two CommandInput sources: a script read from a stream, which stops at its first
 * failure, and a terminal read from a file descriptor, which reports errors and goes on. Each
 * runner installs its input with ModalInputScope for the whole of run, so modal loops opened by
 * commands read the following lines from the same source. The terminal collects raw chunks in
 * pending_ and cuts lines from it. While nothing arrives, it dispatches the host's queued
 * main-thread work and returns Idle.
 */
#include "host/session/script_runner.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace host {
namespace {

// How long, in milliseconds, one terminal read waits for input before dispatching queued work.
constexpr int kIdleMillis = 50;

class ScriptInput : public CommandInput {
 public:
  ScriptInput(Session& session, std::istream& script, const std::string& name)
      : CommandInput(session, name, /*stopAtErrors=*/true), script_(script) {}

 protected:
  Read read(Line& line) override {
    if (!std::getline(script_, line.text)) return Read::End;
    // Every line read is counted, including the blank and comment lines that peek skips, so an
    // error names the real line of the file.
    line.number = ++number_;
    return Read::Line;
  }
  // Empty because script errors never reach report: with stopAtErrors set, fail records them
  // instead.
  void report(const std::string&) override {}
  std::string endReason() const override { return "the script ended"; }

 private:
  std::istream& script_;
  int number_ = 0;
};

class TerminalInput : public CommandInput {
 public:
  TerminalInput(Session& session, int input, std::ostream& out, std::ostream& err)
      : CommandInput(session, "terminal", /*stopAtErrors=*/false),
        input_(input),
        out_(out),
        err_(err) {}

 protected:
  Read read(Line& line) override {
    if (!atEnd_) prompt();
    // Whole lines already buffered are handed out first, one per call, before any further reading.
    if (const auto end = pending_.find('\n'); end != std::string::npos) {
      line.text = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      line.number = ++number_;
      prompted_ = false;
      return Read::Line;
    }
    // After the input ends, a last line without a newline is still returned; End comes only once
    // pending_ is empty.
    if (atEnd_) {
      if (pending_.empty()) return Read::End;
      line.text.swap(pending_);
      line.number = ++number_;
      return Read::Line;
    }
    pollfd fd{input_, POLLIN, 0};
    const int ready = poll(&fd, 1, kIdleMillis);
    // Nothing arrived in time. The queued work runs now and may open a modal window whose loop
    // reads lines through a nested call.
    if (ready == 0) {
      session().host().queue().dispatchPending();
      return Read::Idle;
    }
    if (ready < 0) {
      // An interrupted poll is retried on the next call; any other poll error counts as the end of
      // the input.
      if (errno != EINTR) atEnd_ = true;
      return Read::Idle;
    }
    char buffer[4096];
    const ssize_t n = ::read(input_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return Read::Idle;
    // Zero bytes is the end of the file, and a read error other than EINTR ends the input too.
    if (n <= 0)
      atEnd_ = true;
    else
      pending_.append(buffer, static_cast<std::size_t>(n));
    return Read::Idle;
  }
  void report(const std::string& error) override { err_ << "error: " << error << std::endl; }
  std::string endReason() const override { return "the terminal input ended"; }

 private:
  // Names the open window, and again when another one opens meanwhile.
  void prompt() {
    std::string text = "plugin-host> ";
    if (const windows::Window* open = session().host().windows().topModal())
      text = "plugin-host [" + open->title + (open->alert ? " alert" : "") + "]> ";
    // The prompt is shown once per line, and again only when the open window changes its text;
    // prompted_ is cleared whenever a line is returned.
    if (prompted_ && text == shown_) return;
    out_ << text << std::flush;
    shown_ = text;
    prompted_ = true;
  }

  int input_;
  std::ostream& out_;
  std::ostream& err_;
  std::string pending_;
  bool atEnd_ = false;
  bool prompted_ = false;
  std::string shown_;
  int number_ = 0;
};

}  // namespace

void runScript(Session& session, std::istream& script, const std::string& name) {
  ScriptInput input(session, script, name);
  ModalInputScope scope(session.host().windows(), input, "the script ended");
  input.run();
  // A read error makes getline fail like the end of the file, so the script stops quietly there
  // and the error is reported only by this check after run.
  if (script.bad()) throw ScriptError(name + ": cannot read: " + std::strerror(errno));
}

void runScriptFile(Session& session, const std::string& path) {
  std::ifstream script(path);
  if (!script) throw ScriptError(path + ": cannot open: " + std::strerror(errno));
  runScript(session, script, path);
}

void runInteractive(Session& session, int input, std::ostream& out, std::ostream& err) {
  TerminalInput terminal(session, input, out, err);
  ModalInputScope scope(session.host().windows(), terminal, "the terminal input ended");
  terminal.run();
  // After the terminal's input ends, the output finishes with a newline following the last prompt.
  out << "\n";
}

}  // namespace host
