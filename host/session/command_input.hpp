// Session commands read one line at a time, from a script or a terminal: at
// the top level, and inside modal windows, whose loops take the user's
// input from the same place.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "host/session/session.hpp"
#include "host/windows/modal_input.hpp"

namespace host {

// "FILE:LINE: what went wrong".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandInput : public windows::ModalInput {
 public:
  struct Line {
    std::string text;
    int number = 0;
  };

  // stopAtErrors: a script stops at its first failing command; a terminal
  // reports the error and goes on.
  CommandInput(Session& session, std::string name, bool stopAtErrors);

  // Runs the commands up to the end of the input; throws ScriptError for a
  // script's failing command, wherever it ran.
  void run();
  // A modal window's loop asks for the user's next action: window commands
  // run there; any other command, the end of the input or a failed script
  // hands the window back to the host, and the command stays for the top
  // level.
  bool next(std::string& reason) override;

 protected:
  enum class Read { Line, Idle, End };
  // The next line; Idle when none has come yet (a terminal dispatches work
  // then, which may read lines in a nested modal loop), End at the end.
  virtual Read read(Line& line) = 0;
  virtual void report(const std::string& error) = 0;
  virtual std::string endReason() const = 0;
  Session& session() { return session_; }

 private:
  const Line* peek();
  void fail(const Line& line, const std::string& message);
  std::string failureReason() const;

  Session& session_;
  std::string name_;
  bool stopAtErrors_;
  std::optional<Line> peeked_;
  bool ended_ = false;
  std::optional<std::string> failure_;
  int failureLine_ = 0;
};

// Installs an input for the modal loops of the window system while it lives.
class ModalInputScope {
 public:
  ModalInputScope(windows::WindowSystem& windows, windows::ModalInput& input,
                  std::string reasonAfter);
  ~ModalInputScope();
  ModalInputScope(const ModalInputScope&) = delete;
  ModalInputScope& operator=(const ModalInputScope&) = delete;

 private:
  windows::WindowSystem& windows_;
  std::string reasonAfter_;
};

}  // namespace host
