// Showing windows modally, ending the showing, and the host's alerts.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/base/transcript.hpp"
#include "host/windows/alert_layout.hpp"
#include "host/windows/snapshot.hpp"
#include "host/windows/window_report.hpp"
#include "host/windows/window_system.hpp"

namespace host::windows {
namespace {

const char* endingText(Ending ending) {
  switch (ending) {
    case Ending::Plugin:
      return "ended by the plug-in";
    case Ending::Host:
      return "closed by the host";
    case Ending::Destroyed:
      return "destroyed";
    default:
      return "open";
  }
}

// Works byte by byte: any byte outside ASCII letters, digits, blank, '-', '_' and '.' becomes '_',
// so the two-byte "Ü" in "Ünits" gives "__nits"; an empty title gives "untitled".
std::string fileNamePart(const std::string& title) {
  std::string out;
  for (char c : title) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '-' || c == '_' || c == '.';
    out += plain ? c : '_';
  }
  return out.empty() ? "untitled" : out;
}

}  // namespace

// Answers false at once, reporting nothing, for a window that is already showing; otherwise it
// returns only after the window has ended. Pushing the window on modal_ before reportShown makes
// it the window topOrThrow finds, and counts it in the reported depth.
bool WindowSystem::runModal(Window& window) {
  if (window.showing) return false;
  window.showing = true;
  window.ending = Ending::None;
  window.endReason.clear();
  window.answer.clear();
  modal_.push_back(&window);
  reportShown(window);
  // Each turn takes one action from the input; with no input, a failing input or one that answers
  // false, the host answers the window instead.
  while (!window.ended()) {
    std::string reason = noInputReason_;
    bool acted = false;
    if (input_) {
      try {
        acted = input_->next(reason);
      } catch (const std::exception& e) {
        reason = std::string("the input failed: ") + e.what();
      }
    }
    if (!acted && !window.ended()) answerAsHost(window, reason);
  }
  // The window is erased from modal_ before reportClosed, so the main window reads as enabled once
  // no modal window is left. A destroyed window is released only after that report has read its
  // title.
  if (!window.destroyed && focusIn(window)) moveFocus(nullptr);
  window.showing = false;
  std::erase(modal_, &window);
  reportClosed(window);
  if (window.destroyed) release(window);
  return true;
}

// Keeps the first ending: does nothing for a window that is not showing or has already ended.
void WindowSystem::endModal(Window& window) {
  if (window.showing && !window.ended()) window.ending = Ending::Plugin;
}

void WindowSystem::answerAsHost(Window& window, const std::string& reason) {
  transcript_.event("answered by the host", {{"window", window.title},
                                             {"kind", window.alert ? "alert" : "dialog"},
                                             {"answer", window.alert ? "OK" : "Escape"},
                                             {"reason", reason}});
  out_ << "answered by the host: " << (window.alert ? "OK to the alert \"" : "Escape to \"")
       << window.title << "\" (" << reason << ")\n";
  if (window.alert) {
    finishAlert(window, "host");
    return;
  }
  // The plug-in gets the Escape as a key-down first and may end the dialog itself; only if it has
  // not does the host end it, keeping its reason for reportClosed.
  pressKey(window, {HDI_KEY_ESCAPE, 0, "escape"});
  if (!window.ended()) {
    window.ending = Ending::Host;
    window.endReason = reason;
  }
}

// The first answer wins and becomes the "how" that reportClosed prints.
void WindowSystem::finishAlert(Window& window, const char* how) {
  if (window.ended()) return;
  window.ending = Ending::Host;
  window.answer = how;
}

void WindowSystem::dismissAlert() {
  Window& window = topOrThrow("ok");
  if (!window.alert)
    throw InputError("ok: the open window is \"" + window.title + "\", not an alert");
  reportInput(window, {{"kind", "ok"}}, nullptr);
  finishAlert(window, "ok");
}

void WindowSystem::alert(const void* owner, const std::string& title, const std::string& text) {
  const AlertLayout layout = layoutAlert(text);
  Window& window = create(owner, title, kAlertWidth, layout.clientHeight, nullptr, nullptr);
  window.alert = true;
  const Rect& t = layout.text;
  const Rect& b = layout.button;
  // The label goes first: reportShown and renderSnapshot take the alert's text, and so the place
  // of its icon, from its first control.
  add(window, {HDI_CONTROL_LABEL, t.x, t.y, t.width, t.height, text.c_str(), 0, 0});
  add(window,
      {HDI_CONTROL_BUTTON, b.x, b.y, b.width, b.height, kAlertButton, HDI_STYLE_DEFAULT_BUTTON, 0});
  // The id is kept because runModal may release a window destroyed while showing; the window is
  // discarded only while its id is still registered.
  const Id id = window.id;
  runModal(window);
  if (windows_.contains(id)) discard(window);
}

void WindowSystem::discard(Window& window) {
  for (const auto& control : window.controls) controls_.erase(control->id);
  windows_.erase(window.id);
}

void WindowSystem::reportShown(const Window& window) {
  // The snapshot is written first so that its path can go into the event; an empty path means none
  // was written.
  const std::string picture = snapshot(window);
  std::vector<JsonField> fields = {
      {"window", window.title},
      {"plugin", ownerName(window.owner)},
      {"clientWidth", window.clientWidth},
      {"clientHeight", window.clientHeight},
      {"x", window.frame.x},
      {"y", window.frame.y},
      {"width", window.frame.width},
      {"height", window.frame.height},
      {"screen", std::to_string(screen_.width) + "x" + std::to_string(screen_.height)},
      {"depth", modal_.size()},
      {"mainWindow", "disabled"}};
  if (window.alert) {
    fields.insert(fields.begin() + 1, JsonField{"text", window.controls.front()->text()});
    fields.insert(fields.begin() + 2, JsonField{"icon", "warning"});
  } else {
    const Control* focused = focus();
    fields.emplace_back("focus", focused ? describe(*focused) : std::string("main window"));
    fields.emplace_back("controls", JsonRaw{controlsJson(window, focused)});
  }
  if (!picture.empty()) fields.emplace_back("snapshot", picture);
  transcript_.event(window.alert ? "alert shown" : "window shown", fields);
  printShown(out_, window);
}

void WindowSystem::reportClosed(const Window& window) {
  const char* mainWindow = modal_.empty() ? "enabled" : "disabled";
  if (window.alert) {
    transcript_.event(
        "alert dismissed",
        {{"window", window.title}, {"how", window.answer}, {"mainWindow", mainWindow}});
    out_ << "alert dismissed (" << window.answer << ")\n";
    return;
  }
  std::vector<JsonField> fields = {{"window", window.title}, {"how", endingText(window.ending)}};
  // Only Host endings, the ones answerAsHost gives, carry a reason.
  if (window.ending == Ending::Host) fields.emplace_back("reason", window.endReason);
  fields.emplace_back("mainWindow", mainWindow);
  transcript_.event("window closed", fields);
  out_ << "closed \"" << window.title << "\" (" << endingText(window.ending) << ")\n";
}

std::string WindowSystem::snapshot(const Window& window) {
  if (snapshotFolder_.empty()) return {};
  char number[16];
  // The count advances before the write, so a failed write still uses up a number; the first
  // snapshot of "Save" is "001-Save.svg".
  std::snprintf(number, sizeof number, "%03d-", ++snapshotCount_);
  const std::filesystem::path file =
      std::filesystem::path(snapshotFolder_) / (number + fileNamePart(window.title) + ".svg");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << renderSnapshot(window, focus());
  out.close();
  // Checked after close so that errors on flushing count too; a failure only warns, and the empty
  // result keeps the path out of the report.
  if (!out) {
    if (warn_) warn_("cannot write the snapshot " + file.string());
    return {};
  }
  return file.string();
}

}  // namespace host::windows
