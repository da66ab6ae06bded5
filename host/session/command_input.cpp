/*
 * Feeds command lines one at a time to the top level through run and to modal window loops through
 * next. Both share one look-ahead slot that peek fills from the subclass's read. Each of them
 * clears the slot before executing, so a modal loop opened by that command reads the lines after
 * it. A script's first failure is stored and run throws it as ScriptError, even when it arose in a
 * nested loop; a terminal reports errors and goes on.
 */
#include "host/session/command_input.hpp"

#include "host/session/commands.hpp"
#include "host/session/script_words.hpp"

namespace host {
namespace {

// A line of only blanks, or whose first non-blank is '#', is skipped: "" and "  # note" both are.
bool skipped(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  const auto last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

}  // namespace

CommandInput::CommandInput(Session& session, std::string name, bool stopAtErrors)
    : session_(session), name_(std::move(name)), stopAtErrors_(stopAtErrors) {}

const CommandInput::Line* CommandInput::peek() {
  // Loops until a line is peeked or the input has ended; after the end, every call gives nullptr
  // without reading again.
  while (!peeked_ && !ended_) {
    Line line;
    switch (read(line)) {
      case Read::End:
        ended_ = true;
        break;
      case Read::Line:
        if (!skipped(line.text)) peeked_ = std::move(line);
        break;
      case Read::Idle:
        break;  // a nested loop may have read a line meanwhile
    }
  }
  return peeked_ ? &*peeked_ : nullptr;
}

void CommandInput::fail(const Line& line, const std::string& message) {
  if (!stopAtErrors_) {
    report(message);
    return;
  }
  failure_ = name_ + ":" + std::to_string(line.number) + ": " + message;
  failureLine_ = line.number;
}

std::string CommandInput::failureReason() const {
  return "the script stopped at an error on line " + std::to_string(failureLine_);
}

void CommandInput::run() {
  while (const Line* line = peek()) {
    // Copied and cleared before executing, because the command may open a modal window whose next
    // would otherwise see this same line and run it again.
    const Line current = *line;
    peeked_.reset();
    try {
      execute(session_, splitWords(current.text));
    } catch (const std::exception& e) {
      // An earlier failure, recorded in a nested loop against its own line, is kept in place of
      // this outer error.
      if (!failure_) fail(current, e.what());
    }
    // A nested loop may record a failure yet let this command return normally, so the check comes
    // after every line, not only in the catch.
    if (failure_) throw ScriptError(*failure_);
  }
}

bool CommandInput::next(std::string& reason) {
  if (failure_) {
    reason = failureReason();
    return false;
  }
  const Line* line = peek();
  if (!line) {
    reason = endReason();
    return false;
  }
  // A line that does not split is a window command's error as much as any.
  try {
    const auto words = splitWords(line->text);
    // The line stays peeked: next returns false and the top level runs it, e.g. choose while an
    // alert is open.
    if (!words.empty() && !actsInModalWindows(words[0])) {
      reason = stopAtErrors_ ? "the script went on to line " + std::to_string(line->number) + ": " +
                                   trimmed(line->text)
                             : "the user went on to: " + trimmed(line->text);
      return false;
    }
  } catch (const std::exception&) {
  }
  const Line current = *line;
  peeked_.reset();
  try {
    execute(session_, splitWords(current.text));
  } catch (const std::exception& e) {
    if (!failure_) fail(current, e.what());
  }
  if (failure_) {
    reason = failureReason();
    return false;
  }
  return true;
}

ModalInputScope::ModalInputScope(windows::WindowSystem& windows, windows::ModalInput& input,
                                 std::string reasonAfter)
    : windows_(windows), reasonAfter_(std::move(reasonAfter)) {
  windows_.setInput(&input, reasonAfter_);
}

ModalInputScope::~ModalInputScope() {
  windows_.setInput(nullptr, reasonAfter_);
}

}  // namespace host
