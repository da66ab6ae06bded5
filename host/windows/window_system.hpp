// The host's window system: hidden windows with controls, keyboard focus,
// modal loops that take the user's input, and the host's own alerts.
// Everything here runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "abi/hdi_window_suite.h"
#include "host/base/json_line.hpp"
#include "host/windows/keys.hpp"
#include "host/windows/modal_input.hpp"
#include "host/windows/screen.hpp"
#include "host/windows/window.hpp"

namespace host {
class Transcript;
}

namespace host::windows {

// The user's input cannot go where it was meant to: the message says why.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The title of the host's main window.
inline constexpr char kMainWindowTitle[] = "Adobe Illustrator";

class WindowSystem {
 public:
  WindowSystem(Transcript& transcript, std::ostream& out);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  void setOwnerNames(std::function<std::string(const void*)> names) { ownerNames_ = names; }
  void setWarnings(std::function<void(const std::string&)> warn) { warn_ = warn; }
  // Windows created from now on are centred on this screen.
  void setScreen(const Screen& screen) { screen_ = screen; }
  const Screen& screen() const { return screen_; }
  // An SVG picture of each window as it is shown goes into folder (created
  // when missing); empty for none.
  void setSnapshotFolder(std::string folder);
  // Where modal loops take their input from. Without one the host answers
  // each modal window at once, giving noInputReason.
  void setInput(ModalInput* input, std::string noInputReason);
  ModalInput* input() const { return input_; }

  // ---- what plug-ins do ----
  Window& create(const void* owner, std::string title, std::int32_t clientWidth,
                 std::int32_t clientHeight, HdiWindowEventFn eventFn, void* eventData);
  // At once; a window in a modal loop ends its loop first.
  void destroy(Window& window, const std::string& reason);
  void destroyAllOf(const void* owner, const std::string& reason);
  Control& add(Window& window, const HdiControlSpec& spec);
  // Refused (false) for a disabled control, a label or an image.
  bool setFocus(Control& control);
  void focusMainWindow();
  // Refused (false) while the window is shown already.
  bool runModal(Window& window);
  void endModal(Window& window);
  void alert(const void* owner, const std::string& title, const std::string& text);

  Window* findWindow(HdiWindowHandle handle) const;
  Control* findControl(HdiControlHandle handle) const;
  // The control with the keyboard focus; nullptr when the main window has it.
  Control* focus() const;

  // ---- what the user does, always to the topmost modal window ----
  Window* topModal() const { return modal_.empty() ? nullptr : modal_.back(); }
  // A button, check box or field by its text, "#N" for the N-th control, or
  // "field" for the first edit field. Throws InputError.
  Control& target(const std::string& what) const;
  void click(Control& control);
  void type(std::string_view utf8);
  void press(const KeyPress& key);
  void dismissAlert();  // the open alert's OK

  const std::string& clipboard() const { return clipboard_; }
  void setClipboard(std::string text) { clipboard_ = std::move(text); }

 private:
  Window& topOrThrow(const char* what) const;
  bool deliver(Window& window, const HdiWindowEvent& event);
  void moveFocus(Control* to);
  Control* focusIn(const Window& window) const;
  void pressKey(Window& window, const KeyPress& key);
  void typeCharacter(Window& window, char32_t c);
  void editFocused(Window& window, char32_t character, EditOp op);
  void answerAsHost(Window& window, const std::string& reason);
  void finishAlert(Window& window, const char* how);
  void reportShown(const Window& window);
  void reportClosed(const Window& window);
  void reportInput(const Window& window, std::vector<JsonField> what, const Control* control);
  std::string snapshot(const Window& window);
  std::string ownerName(const void* owner) const;
  void release(Window& window);
  void discard(Window& window);

  Transcript& transcript_;
  std::ostream& out_;
  std::function<std::string(const void*)> ownerNames_;
  std::function<void(const std::string&)> warn_;
  Screen screen_;
  std::string snapshotFolder_;
  int snapshotCount_ = 0;
  ModalInput* input_ = nullptr;
  std::string noInputReason_ = "there is no user input";
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Window>> windows_;
  std::map<Id, Control*> controls_;
  std::vector<std::unique_ptr<Window>> destroyedShowing_;  // until their loops return
  std::vector<Window*> modal_;
  Id focus_ = 0;  // 0: the main window
  std::string clipboard_;
};

}  // namespace host::windows
