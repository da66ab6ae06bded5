/*
 * Holds the table of session commands, each with its usage, help text, argument range and the
 * Session method it runs. execute looks a command up by its first word with a linear search,
 * checks the argument count, then calls run with the remaining words. The same table, in its
 * order, gives the help listing and the names in the unknown-command error. actsInModalWindows
 * names the commands allowed while a modal window stays open.
 */
#include "host/session/commands.hpp"

#include <charconv>
#include <cstdint>

#include "host/session/script_words.hpp"

namespace host {
namespace {

// The name, plus a space and the arguments only when there are any: "wait [SECONDS]", but just
// "ok".
std::string usage(const Command& c) {
  return std::string(c.name) + (c.arguments.empty() ? "" : " ") + std::string(c.arguments);
}

double parseSeconds(const std::string& text) {
  double value = 0;
  // from_chars must consume the whole text: "2.5" gives 2.5, while "2s" stops at 's' and "" fails,
  // each throwing CommandError. The range is checked later, in Session::wait.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw CommandError("wait: expected a number of seconds, got \"" + text + "\"");
  return value;
}

// The lambdas capture nothing, so they convert to Command's function pointer. They may read a[0]
// unchecked because execute has already enforced minArgs. SIZE_MAX as maxArgs lets select take any
// number of ids.
const std::vector<Command> kCommands = {
    {"load", "[LIB]", "load a plug-in library and send it Startup (default: the --plugin one)", 0,
     1, [](Session& s, const auto& a) { s.load(a.empty() ? std::string() : a[0]); }},
    {"started", "", "tell plug-ins that registered for it that the application has started", 0, 0,
     [](Session& s, const auto&) { s.started(); }},
    {"open", "FILE", "open an SVG document", 1, 1, [](Session& s, const auto& a) { s.open(a[0]); }},
    {"select", "all|none|#ID...", "select every drawing object, nothing, or objects by id", 1,
     SIZE_MAX, [](Session& s, const auto& a) { s.select(a); }},
    {"modifiers", "none|shift|alt|ctrl[+...]", "hold these modifier keys from now on", 1, 1,
     [](Session& s, const auto& a) { s.setModifiers(a[0]); }},
    {"choose", "\"MENU > PATH > ITEM\"|\"ITEM\"", "choose a menu item by its path or its text", 1,
     1, [](Session& s, const auto& a) { s.choose(a[0]); }},
    {"wait", "[SECONDS]",
     "run work handed to the main thread until none is left or held (default 10 s)", 0, 1,
     [](Session& s, const auto& a) { s.wait(a.empty() ? 10.0 : parseSeconds(a[0])); }},
    {"quitting", "", "tell plug-ins that registered for it that the application is quitting", 0, 0,
     [](Session& s, const auto&) { s.quitting(); }},
    {"unload", "", "send Shutdown to every loaded plug-in and unload it", 0, 0,
     [](Session& s, const auto&) { s.unload(); }},
    {"save", "FILE", "save the document as SVG", 1, 1,
     [](Session& s, const auto& a) { s.save(a[0]); }},
    {"today", "YYYY-MM-DD", "set the date of the clock (the time of day runs on)", 1, 1,
     [](Session& s, const auto& a) { s.setToday(a[0]); }},
    {"appdata", "DIR", "set the user's local application-data folder", 1, 1,
     [](Session& s, const auto& a) { s.setAppData(a[0]); }},
    {"click", "\"TEXT\"|#N|field",
     "click a button, check box or field of the open window, by its text, its place or field", 1, 1,
     [](Session& s, const auto& a) { s.click(a[0]); }},
    {"type", "\"TEXT\"", "type the text into the control with the focus, one key a character", 1, 1,
     [](Session& s, const auto& a) { s.type(a[0]); }},
    {"key", "NAME", "press a key in the open window (e.g. tab, enter, escape, ctrl+v)", 1, 1,
     [](Session& s, const auto& a) { s.key(a[0]); }},
    {"ok", "", "dismiss the open alert with its OK button", 0, 0,
     [](Session& s, const auto&) { s.ok(); }},
    {"clipboard", "\"TEXT\"", "put the text on the host's clipboard", 1, 1,
     [](Session& s, const auto& a) { s.setClipboard(a[0]); }},
    {"screen", "WIDTHxHEIGHT", "the size of the screen that new windows are centred on", 1, 1,
     [](Session& s, const auto& a) { s.setScreen(a[0]); }},
    {"host-version", "MAJOR.MINOR.REVISION", "the version the host application reports", 1, 1,
     [](Session& s, const auto& a) { s.setHostVersion(a[0]); }},
    {"os-version", "MAJOR.MINOR[.SP]", "the version the operating system reports", 1, 1,
     [](Session& s, const auto& a) { s.setOsVersion(a[0]); }},
    {"browser", "none|default", "whether the user has a web browser for opened URLs", 1, 1,
     [](Session& s, const auto& a) { s.setBrowser(a[0]); }},
    {"help", "", "list the commands", 0, 0,
     [](Session& s, const auto&) { s.host().out() << commandHelp(); }},
};

}  // namespace

const std::vector<Command>& commands() {
  return kCommands;
}

void execute(Session& session, const std::vector<std::string>& words) {
  // An empty word list, such as one from a blank line, runs nothing and is no error.
  if (words.empty()) return;
  for (const Command& c : kCommands) {
    if (c.name != words[0]) continue;
    const std::vector<std::string> args(words.begin() + 1, words.end());
    // A count out of range throws before anything runs: "open" with no file gives: expected "open
    // FILE".
    if (args.size() < c.minArgs || args.size() > c.maxArgs)
      throw CommandError("expected \"" + usage(c) + "\"");
    c.run(session, args);
    return;
  }
  std::string names;
  // Lists every command name in table order, separated by commas.
  for (const Command& c : kCommands) names += (names.empty() ? "" : ", ") + std::string(c.name);
  throw CommandError("unknown command \"" + words[0] + "\"; expected one of " + names);
}

bool actsInModalWindows(std::string_view name) {
  // Any name not in this list, including load or choose, makes CommandInput::next give the line
  // back to the top level instead of running it inside the window.
  for (const char* command : {"click", "type", "key", "ok", "wait", "clipboard", "help"})
    if (name == command) return true;
  return false;
}

std::string commandHelp() {
  std::string out;
  for (const Command& c : kCommands) {
    std::string line = "  " + usage(c);
    // Pads each line to 46 characters so the help texts start in one column. A line of 44 or more
    // characters gets exactly two spaces: 44 becomes 46, 45 becomes 47.
    line.resize(std::max<std::size_t>(line.size() + 2, 46), ' ');
    out += line + std::string(c.help) + "\n";
  }
  return out;
}

}  // namespace host
