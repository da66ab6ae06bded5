// The session commands for windows, and for what the host and its system
// report.
#include "host/session/script_words.hpp"
#include "host/session/session.hpp"
#include "host/windows/screen.hpp"

namespace host {
namespace {

// Runs a parser and turns its std::invalid_argument into a CommandError that starts with the
// command name. A parser message "bad key" under "key" becomes "key: bad key". Other exceptions
// pass through unchanged.
template <class Parse>
auto parsed(const char* command, const std::string& text, Parse parse) {
  try {
    return parse(text);
  } catch (const std::invalid_argument& e) {
    throw CommandError(std::string(command) + ": " + e.what());
  }
}

}  // namespace

void Session::click(const std::string& target) {
  auto& windows = host_.windows();
  windows.click(windows.target(target));
}

void Session::type(const std::string& text) {
  host_.windows().type(text);
}

void Session::key(const std::string& name) {
  // The open-window check comes before parsing, so with no window open even a malformed key name
  // reports the missing window.
  if (!host_.windows().topModal()) throw windows::InputError("key: no window is open");
  host_.windows().press(parsed("key", name, windows::parseKey));
}

void Session::ok() {
  host_.windows().dismissAlert();
}

void Session::setClipboard(const std::string& text) {
  host_.windows().setClipboard(text);
  host_.transcript().event("clipboard set", {{"text", text}});
}

void Session::setScreen(const std::string& size) {
  // Parsing happens first, so a malformed size throws before the screen, transcript or output
  // changes.
  const auto screen = parsed("screen", size, windows::parseScreen);
  host_.windows().setScreen(screen);
  host_.transcript().event("screen set", {{"width", screen.width}, {"height", screen.height}});
  host_.out() << "screen: " << screen.width << "x" << screen.height << "\n";
}

void Session::setHostVersion(const std::string& version) {
  const Version v = parsed("host-version", version, parseHostVersion);
  host_.platform().setHostVersion(v);
  host_.transcript().event("host version set", {{"version", versionText(v)}});
  host_.out() << "host version: " << versionText(v) << "\n";
}

void Session::setOsVersion(const std::string& version) {
  const Version v = parsed("os-version", version, parseOsVersion);
  host_.platform().setOsVersion(v);
  host_.transcript().event("os version set", {{"version", versionText(v)}});
  host_.out() << "system version: " << versionText(v) << "\n";
}

void Session::setBrowser(const std::string& which) {
  // Only these two words are accepted. "default" makes a browser available and "none" removes it,
  // and the word itself goes to the transcript and output.
  if (which != "none" && which != "default")
    throw CommandError("browser: expected none or default, got \"" + which + "\"");
  host_.platform().setBrowserAvailable(which == "default");
  host_.transcript().event("browser set", {{"browser", which}});
  host_.out() << "browser: " << which << "\n";
}

}  // namespace host
