#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "abi/hdi_window_suite.h"
#include "host/windows/edit_text.hpp"

namespace kit_test {

struct FakeControl {
  HdiWindowHandle window = nullptr;
  int32_t kind = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  // The text of every kind, with an edit's caret and selection: the real host's own.
  host::windows::EditText content;
  int32_t style = 0;
  int32_t state = 0;
  int32_t imageWidth = 0;
  int32_t imageHeight = 0;
  int32_t imageRowBytes = 0;
  std::vector<uint8_t> image;
  bool destroyed = false;

  const std::string& text() const { return content.text(); }
  bool enabled() const { return (style & HDI_STYLE_DISABLED) == 0; }
};

struct FakeWindow {
  std::string title;
  int32_t width = 0;
  int32_t height = 0;
  HdiWindowEventFn eventFn = nullptr;
  void* eventData = nullptr;
  std::vector<HdiControlHandle> controls;
  bool destroyed = false;
  bool visible = false;
  bool ending = false;
  int timesShown = 0;
};

struct FakeAlert {
  std::string title;
  std::string text;
  int32_t icon = 0;
};

// The host's window system in the small: windows with controls, one keyboard focus, modal loops
// and alerts. What the user does while a window is shown comes from sessions: each runModal
// plays the next one; input goes to the innermost shown window, as the host's loop delivers it.
// Keys and edits are the real host's (host/windows/keys.hpp, edit_text.hpp); the conformance
// tests keep the rest answering as the real host does.
class FakeWindowSystem {
 public:
  // The user, once for each runModal in turn. A loop whose session ends without the window
  // having been ended is left all the same (and noted as "modal left open").
  std::deque<std::function<void()>> sessions;
  // The user while an alert is open; input to windows goes nowhere then.
  std::function<void(const FakeAlert&)> duringAlert;

  // User input. A key press comes to the window first; one it leaves alone edits the focused
  // field as the host's keys do. A character typed is its key and then the character; the
  // editing control characters (8, 22, 24, 26, 127) are typed by their keys.
  void click(HdiControlHandle control);
  void pressKey(int32_t key, int32_t modifiers = 0);
  void type(uint32_t codepoint);
  void type(const std::string& utf8);
  // A change from the edit's context menu (paste, cut, delete, undo): no character comes.
  void editByMenu(const std::string& newText);
  void placeCaret(HdiControlHandle control, std::size_t offset);

  // Looking at the windows. Fail the test when there is no such thing.
  HdiWindowHandle windowTitled(const std::string& title) const;
  HdiControlHandle controlOf(HdiWindowHandle window, int32_t kind, const std::string& text) const;
  HdiControlHandle controlAt(HdiWindowHandle window, std::size_t index) const;
  FakeWindow& window(HdiWindowHandle handle);
  FakeControl& control(HdiControlHandle handle);
  const FakeControl& control(HdiControlHandle handle) const;
  // Null while no window is shown or an alert is open.
  HdiWindowHandle innermost() const;

  // A change the user made to the field's whole text, without a key.
  void changeText(HdiControlHandle control, const std::string& newText);

  // For the suite.
  HdiBool deliver(HdiWindowHandle window, HdiWindowEvent event);
  void moveFocus(HdiControlHandle to);
  bool isShown(HdiWindowHandle window) const;

  std::deque<FakeWindow> windows;
  std::deque<FakeControl> controls;
  // Null: the host's main window has the focus.
  HdiControlHandle focus = nullptr;
  // Windows in runModal, innermost last; null for an open alert.
  std::vector<HdiWindowHandle> modal;
  std::vector<FakeAlert> alerts;
  std::string clipboard;

 private:
  // The innermost window when it takes input; null otherwise (noted as "input ignored").
  HdiWindowHandle acceptingWindow(const char* what);
  // The focused control when it is an enabled edit of the window.
  FakeControl* focusedEdit(HdiWindowHandle window);
  void keyDown(HdiWindowHandle window, int32_t key, int32_t modifiers, uint32_t character);
};

extern const HdiWindowSuite kFakeWindowSuite;

}  // namespace kit_test
