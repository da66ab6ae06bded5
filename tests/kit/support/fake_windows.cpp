/*
 * Serves the fake window suite over the host's FakeWindowSystem and implements the system's
 * methods that tests use to act as the user. Windows and controls live in vectors that never
 * shrink; a handle is its index plus one, and destroying only marks an entry, so old handles keep
 * resolving. runModal pushes a window onto the modal stack and runs the next scripted session,
 * which typically drives click, pressKey, type or editByMenu; these act on the innermost modal
 * window and hand events to its eventFn. Because an event function may create windows and so grow
 * the vectors, the code looks up windows and controls again after each delivery. Host-visible
 * steps are noted on the shared timeline.
 */
#include "fake_windows.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "abi/hdi_keyboard_suite.h"
#include "fake_host.hpp"
#include "host/base/utf8.hpp"
#include "host/windows/keys.hpp"

namespace kit_test {
namespace {

FakeHost& host() {
  return *FakeHost::active();
}

FakeWindowSystem& system() {
  return host().windows;
}

// Appends to the same timeline the other fake suites write to, so the order across suites is kept.
void note(const std::string& event) {
  host().timeline.push_back(event);
}

// Index 0 becomes handle 1, so nullptr never names a window or control.
template <class Handle>
Handle handleAt(std::size_t index) {
  return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(index + 1));
}

template <class Handle>
std::size_t indexOf(Handle handle) {
  // For nullptr the subtraction wraps to the largest size_t, which is out of range of any vector.
  return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)) - 1;
}

// Null for a null, unknown or destroyed handle; the pointer goes into the vector and is invalid
// once the vector grows.
FakeWindow* findWindow(HdiWindowHandle handle) {
  const std::size_t index = indexOf(handle);
  if (handle == nullptr || index >= system().windows.size() || system().windows[index].destroyed) {
    return nullptr;
  }
  return &system().windows[index];
}

FakeControl* findControl(HdiControlHandle handle) {
  const std::size_t index = indexOf(handle);
  if (handle == nullptr || index >= system().controls.size() ||
      system().controls[index].destroyed) {
    return nullptr;
  }
  return &system().controls[index];
}

// validFrame accepts sides from 0 to 100000 inclusive.
constexpr int32_t kMaxSide = 100000;
// A style bit outside this set makes addControl and setControlStyle fail.
constexpr int32_t kStyleBits = HDI_STYLE_BOLD | HDI_STYLE_CENTERED | HDI_STYLE_DEFAULT_BUTTON |
                               HDI_STYLE_CANCEL_BUTTON | HDI_STYLE_DISABLED;

bool validState(int32_t state) {
  return state == HDI_CHECK_OFF || state == HDI_CHECK_ON || state == HDI_CHECK_MIXED;
}

bool validFrame(int32_t width, int32_t height) {
  return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide;
}

// The key that types an editing control character; the key 0 for other characters.
host::windows::KeyPress editingKey(uint32_t c) {
  // Editing control codes become key presses that type nothing: 8 is Backspace, 127
  // Ctrl+Backspace, and 22, 24, 26 become Ctrl with V, X and Z.
  switch (c) {
    case 8:
      return {HDI_KEY_BACKSPACE, 0, {}};
    case 127:
      return {HDI_KEY_BACKSPACE, HDI_MODIFIER_CTRL, {}};
    case 22:
      return {'V', HDI_MODIFIER_CTRL, {}};
    case 24:
      return {'X', HDI_MODIFIER_CTRL, {}};
    case 26:
      return {'Z', HDI_MODIFIER_CTRL, {}};
    default:
      return {};
  }
}

// Applies op to the edit; whether its text changed.
bool edit(host::windows::EditText& text, host::windows::EditOp op, char32_t character,
          std::string& clipboard) {
  using host::windows::EditOp;
  // Caret moves and None report false, so no CHANGED event follows them; the trailing return
  // covers values outside the enum.
  switch (op) {
    case EditOp::Insert:
      return text.insert(host::encodeUtf8(character));
    case EditOp::Backspace:
      return text.backspace();
    case EditOp::Delete:
      return text.deleteForward();
    case EditOp::DeleteWord:
      return text.deleteWordBefore();
    case EditOp::Cut:
      return text.cut(clipboard);
    case EditOp::Paste:
      return text.paste(clipboard);
    case EditOp::Undo:
      return text.undo();
    case EditOp::Home:
      text.home();
      return false;
    case EditOp::End:
      text.end();
      return false;
    case EditOp::Left:
      text.left();
      return false;
    case EditOp::Right:
      text.right();
      return false;
    case EditOp::None:
      return false;
  }
  return false;
}

// --- HDI Window Suite ---

HdiErr createWindow(HdiPluginRef plugin, const char* title, int32_t clientWidth,
                    int32_t clientHeight, HdiWindowEventFn eventFn, void* eventData,
                    HdiWindowHandle* window) {
  // The out-pointer is checked first so it can be cleared before the other checks; on any later
  // failure the caller sees null.
  if (window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *window = nullptr;
  if (plugin != FakeHost::plugin() || title == nullptr || !validFrame(clientWidth, clientHeight)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // A test forces this refusal by naming the function in failingCalls.
  if (host().fails("createWindow")) {
    return HDI_ERR_REFUSED;
  }
  FakeWindow made;
  made.title = title;
  made.width = clientWidth;
  made.height = clientHeight;
  made.eventFn = eventFn;
  made.eventData = eventData;
  system().windows.push_back(made);
  note(std::string("createWindow ") + title);
  *window = handleAt<HdiWindowHandle>(system().windows.size() - 1);
  return HDI_ERR_NONE;
}

HdiErr destroyWindow(HdiWindowHandle handle) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // Marked, not erased, so other handles keep their indices; ending tells a runModal under way
  // that its loop has ended. The window's controls are marked destroyed as well.
  window->destroyed = true;
  window->ending = true;
  for (HdiControlHandle control : window->controls) {
    system().control(control).destroyed = true;
    if (system().focus == control) {
      // A window going away takes no more events: the focus just moves.
      system().focus = nullptr;
    }
  }
  note("destroyWindow " + window->title);
  return HDI_ERR_NONE;
}

HdiErr addControl(HdiWindowHandle handle, const HdiControlSpec* spec, HdiControlHandle* control) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr || control == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *control = nullptr;
  // Rejects kinds outside LABEL to IMAGE, bad frames, unknown style bits, and an invalid state on
  // a checkbox; other kinds ignore spec->state and start off.
  if (spec == nullptr || spec->kind < HDI_CONTROL_LABEL || spec->kind > HDI_CONTROL_IMAGE ||
      !validFrame(spec->width, spec->height) || (spec->style & ~kStyleBits) != 0 ||
      (spec->kind == HDI_CONTROL_CHECKBOX && !validState(spec->state))) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("addControl")) {
    return HDI_ERR_REFUSED;
  }
  FakeControl made;
  made.window = handle;
  made.kind = spec->kind;
  made.x = spec->x;
  made.y = spec->y;
  made.width = spec->width;
  made.height = spec->height;
  made.content.setText(spec->text != nullptr ? spec->text : "");
  made.style = spec->style;
  made.state = spec->kind == HDI_CONTROL_CHECKBOX ? spec->state : HDI_CHECK_OFF;
  system().controls.push_back(made);
  *control = handleAt<HdiControlHandle>(system().controls.size() - 1);
  // The window keeps its controls in creation order; destroyWindow, controlOf and controlAt walk
  // this list.
  window->controls.push_back(*control);
  return HDI_ERR_NONE;
}

HdiErr setControlFrame(HdiControlHandle handle, int32_t x, int32_t y, int32_t width,
                       int32_t height) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || !validFrame(width, height)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->x = x;
  control->y = y;
  control->width = width;
  control->height = height;
  return HDI_ERR_NONE;
}

HdiErr setControlText(HdiControlHandle handle, const char* text) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || text == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->content.setText(text);
  return HDI_ERR_NONE;
}

HdiErr getControlText(HdiControlHandle handle, const char** text) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || text == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *text = control->text().c_str();
  return HDI_ERR_NONE;
}

HdiErr setControlStyle(HdiControlHandle handle, int32_t style) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || (style & ~kStyleBits) != 0) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->style = style;
  return HDI_ERR_NONE;
}

HdiErr setControlState(HdiControlHandle handle, int32_t state) {
  FakeControl* control = findControl(handle);
  // Only checkboxes carry a state.
  if (control == nullptr || control->kind != HDI_CONTROL_CHECKBOX || !validState(state)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->state = state;
  return HDI_ERR_NONE;
}

HdiErr getControlState(HdiControlHandle handle, int32_t* state) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || control->kind != HDI_CONTROL_CHECKBOX || state == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *state = control->state;
  return HDI_ERR_NONE;
}

HdiErr setControlImage(HdiControlHandle handle, const uint8_t* rgb, int32_t width, int32_t height,
                       int32_t rowBytes) {
  FakeControl* control = findControl(handle);
  // rowBytes / 3 must cover width RGB triples: width 10 needs rowBytes of at least 30, and 29
  // gives 9, which is rejected. The copy takes rowBytes * height bytes, row padding included.
  if (control == nullptr || control->kind != HDI_CONTROL_IMAGE || rgb == nullptr || width <= 0 ||
      height <= 0 || !validFrame(width, height) || rowBytes / 3 < width) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->imageWidth = width;
  control->imageHeight = height;
  control->imageRowBytes = rowBytes;
  control->image.assign(rgb, rgb + static_cast<std::size_t>(rowBytes) * height);
  return HDI_ERR_NONE;
}

HdiErr setFocus(HdiControlHandle handle) {
  FakeControl* control = findControl(handle);
  if (control == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // Disabled controls, labels and images cannot take focus; that is a refusal, not a bad handle.
  if (!control->enabled() || control->kind == HDI_CONTROL_LABEL ||
      control->kind == HDI_CONTROL_IMAGE) {
    return HDI_ERR_REFUSED;
  }
  system().moveFocus(handle);
  return HDI_ERR_NONE;
}

HdiErr focusMainWindow() {
  note("focusMainWindow");
  // Moving the focus away sends FOCUS_LOST to the control that had it.
  system().moveFocus(nullptr);
  return HDI_ERR_NONE;
}

HdiErr selectAllText(HdiControlHandle handle) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || control->kind != HDI_CONTROL_EDIT) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->content.selectAll();
  return HDI_ERR_NONE;
}

HdiErr runModal(HdiWindowHandle handle) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // A window already on the modal stack cannot be run again.
  if (system().isShown(handle)) {
    return HDI_ERR_REFUSED;
  }
  const std::string title = window->title;
  window->visible = true;
  window->ending = false;
  ++window->timesShown;
  system().modal.push_back(handle);
  note("runModal " + title);

  // At most one scripted session runs, taken from the front, in place of the host's modal loop; it
  // is moved out before popping so it may queue further sessions. With none queued, nothing ends
  // the window and "modal left open" is noted.
  if (!system().sessions.empty()) {
    const std::function<void()> session = std::move(system().sessions.front());
    system().sessions.pop_front();
    session();
  }
  // Looked up again: the session may have created windows and moved the vector.
  window = &system().windows[indexOf(handle)];
  if (!window->ending) {
    note("modal left open " + title);
  }
  // Closing takes the focus back to the main window.
  const HdiControlHandle focused = system().focus;
  // Skipped for a destroyed window, whose destruction already cleared any focus inside it.
  if (!window->destroyed && focused != nullptr && system().control(focused).window == handle) {
    system().moveFocus(nullptr);
  }
  // Looked up again, since moveFocus delivers FOCUS_LOST and the handler may create windows.
  window = &system().windows[indexOf(handle)];
  window->visible = false;
  // Removes this window from the modal stack wherever it now sits, not just from the top.
  system().modal.erase(std::find(system().modal.begin(), system().modal.end(), handle));
  note("runModal ended " + title);
  return HDI_ERR_NONE;
}

HdiErr endModal(HdiWindowHandle handle) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // A window that is not shown has no loop to end: nothing to do.
  if (system().isShown(handle) && !window->ending) {
    window->ending = true;
    note("endModal " + window->title);
  }
  return HDI_ERR_NONE;
}

HdiErr alert(HdiPluginRef plugin, const char* title, const char* text, int32_t icon) {
  // Only the warning icon is accepted.
  if (plugin != FakeHost::plugin() || title == nullptr || text == nullptr ||
      icon != HDI_ICON_WARNING) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("alert")) {
    return HDI_ERR_REFUSED;
  }
  system().alerts.push_back({title, text, icon});
  note(std::string("alert ") + text);
  // During the alert a null entry tops the modal stack, so innermost() is null and input the
  // callback sends is ignored with a note.
  if (system().duringAlert) {
    system().modal.push_back(nullptr);
    system().duringAlert(system().alerts.back());
    system().modal.pop_back();
  }
  return HDI_ERR_NONE;
}

}  // namespace

const HdiWindowSuite kFakeWindowSuite{
    createWindow,    destroyWindow,   addControl,      setControlFrame,
    setControlText,  getControlText,  setControlStyle, setControlState,
    getControlState, setControlImage, setFocus,        focusMainWindow,
    selectAllText,   runModal,        endModal,        alert};

// Answers what eventFn answered, or 0 when the window is not shown, is destroyed or has no event
// function.
HdiBool FakeWindowSystem::deliver(HdiWindowHandle handle, HdiWindowEvent event) {
  if (!isShown(handle)) {
    return 0;
  }
  // Copied: the event function may add windows.
  const FakeWindow target = windows[indexOf(handle)];
  if (target.destroyed || target.eventFn == nullptr) {
    return 0;
  }
  return target.eventFn(target.eventData, &event);
}

bool FakeWindowSystem::isShown(HdiWindowHandle handle) const {
  return handle != nullptr && std::find(modal.begin(), modal.end(), handle) != modal.end();
}

// The focus changes before FOCUS_LOST is delivered, so the handler already sees the new focus; the
// control gaining focus gets no event, and a destroyed control losing it gets none either.
void FakeWindowSystem::moveFocus(HdiControlHandle to) {
  const HdiControlHandle from = focus;
  if (from == to) {
    return;
  }
  focus = to;
  if (from != nullptr && !control(from).destroyed) {
    HdiWindowEvent lost{};
    lost.type = HDI_EVENT_FOCUS_LOST;
    lost.control = from;
    deliver(control(from).window, lost);
  }
}

// Identical text sends nothing; otherwise the whole text is replaced by selecting all and
// inserting, then one CHANGED event is sent.
void FakeWindowSystem::changeText(HdiControlHandle handle, const std::string& newText) {
  FakeControl& field = control(handle);
  if (newText == field.text()) {
    return;
  }
  field.content.selectAll();
  field.content.insert(newText);
  HdiWindowEvent changed{};
  changed.type = HDI_EVENT_CHANGED;
  changed.control = handle;
  deliver(field.window, changed);
}

HdiWindowHandle FakeWindowSystem::innermost() const {
  return modal.empty() ? nullptr : modal.back();
}

// Input goes only to the innermost modal window, and not once it is ending; otherwise it is noted
// as ignored.
HdiWindowHandle FakeWindowSystem::acceptingWindow(const char* what) {
  const HdiWindowHandle shown = innermost();
  if (shown == nullptr || window(shown).ending) {
    note(std::string("input ignored: ") + what);
    return nullptr;
  }
  return shown;
}

// Null unless the focus is an enabled edit control inside the shown window.
FakeControl* FakeWindowSystem::focusedEdit(HdiWindowHandle shown) {
  FakeControl* field = findControl(focus);
  return field != nullptr && field->window == shown && field->kind == HDI_CONTROL_EDIT &&
                 field->enabled()
             ? field
             : nullptr;
}

// Only enabled buttons, checkboxes and edits react to a click; the focus moves first.
void FakeWindowSystem::click(HdiControlHandle handle) {
  const HdiWindowHandle shown = acceptingWindow("click");
  if (shown == nullptr) {
    return;
  }
  FakeControl* target = findControl(handle);
  if (target == nullptr || target->window != shown) {
    note("input ignored: click outside the shown window");
    return;
  }
  const bool clickable = target->kind == HDI_CONTROL_BUTTON ||
                         target->kind == HDI_CONTROL_CHECKBOX || target->kind == HDI_CONTROL_EDIT;
  if (!clickable || !target->enabled()) {
    return;
  }
  moveFocus(handle);
  // Found again and checked again, because FOCUS_LOST may have disabled or destroyed the control
  // or closed the window.
  FakeControl* clicked = findControl(handle);
  if (clicked == nullptr || !clicked->enabled() || window(shown).destroyed) {
    return;
  }
  // A click into a field puts the caret at the end of its text.
  if (clicked->kind == HDI_CONTROL_EDIT) {
    clicked->content.caretToEnd();
    return;
  }
  if (clicked->kind == HDI_CONTROL_CHECKBOX) {
    // A mixed checkbox becomes on, as does an off one; only on turns off.
    clicked->state = clicked->state == HDI_CHECK_ON ? HDI_CHECK_OFF : HDI_CHECK_ON;
  }
  HdiWindowEvent event{};
  event.type = HDI_EVENT_CLICKED;
  event.control = handle;
  deliver(shown, event);
}

void FakeWindowSystem::keyDown(HdiWindowHandle shown, int32_t key, int32_t modifiers,
                               uint32_t character) {
  const FakeControl* focused = findControl(focus);
  HdiWindowEvent down{};
  down.type = HDI_EVENT_KEY_DOWN;
  // KEY_DOWN names a control only when the focus lies in the shown window; a nonzero answer
  // consumes the key and stops here.
  down.control = focused != nullptr && focused->window == shown ? focus : nullptr;
  down.key = key;
  down.modifiers = modifiers;
  if (deliver(shown, down) != 0) {
    return;
  }
  host::windows::EditAction action{host::windows::EditOp::Insert, character};
  // A typed character inserts itself; a bare key goes through editActionFor, and one with no
  // editing meaning stops here.
  if (character == 0) {
    action = host::windows::editActionFor({key, modifiers, {}});
    if (action.op == host::windows::EditOp::None) {
      return;
    }
  }
  FakeControl* field = focusedEdit(shown);
  if (field == nullptr) {
    if (character != 0) {
      note("input ignored: character without a focused edit");
    }
    return;
  }
  const HdiControlHandle handle = focus;
  // The CHAR event can be consumed too; after it the field is found again because the handler may
  // have disabled or destroyed it.
  if (action.character != 0) {
    HdiWindowEvent typed{};
    typed.type = HDI_EVENT_CHAR;
    typed.control = handle;
    typed.codepoint = static_cast<uint32_t>(action.character);
    if (deliver(shown, typed) != 0) {
      return;
    }
    field = findControl(handle);
    if (field == nullptr || !field->enabled() || window(shown).destroyed) {
      return;
    }
  }
  // CHANGED follows only when the edit actually changed the text.
  if (!edit(field->content, action.op, action.character, clipboard)) {
    return;
  }
  HdiWindowEvent changed{};
  changed.type = HDI_EVENT_CHANGED;
  changed.control = handle;
  deliver(shown, changed);
}

void FakeWindowSystem::pressKey(int32_t key, int32_t modifiers) {
  if (const HdiWindowHandle shown = acceptingWindow("key")) {
    keyDown(shown, key, modifiers, 0);
  }
}

void FakeWindowSystem::type(uint32_t codepoint) {
  const HdiWindowHandle shown = acceptingWindow("character");
  if (shown == nullptr) {
    return;
  }
  // Editing codes go as key presses with no character, so no CHAR event is sent; other codes below
  // 0x20 are passed on as key codes; everything else uses keyForCharacter and carries the code
  // point.
  const host::windows::KeyPress editing = editingKey(codepoint);
  if (editing.key != 0) {
    keyDown(shown, editing.key, editing.modifiers, 0);
  } else if (codepoint < 0x20) {
    // Tab, Enter, Escape and the like are keys that type nothing.
    keyDown(shown, static_cast<int32_t>(codepoint), 0, 0);
  } else {
    const host::windows::KeyPress key = host::windows::keyForCharacter(codepoint);
    keyDown(shown, key.key, key.modifiers, codepoint);
  }
}

void FakeWindowSystem::type(const std::string& utf8) {
  const auto characters = host::decodeUtf8(utf8);
  // On invalid UTF-8 the assertion fails the test and returns, so nothing is typed.
  ASSERT_TRUE(characters.has_value()) << "the test typed no valid UTF-8";
  for (char32_t c : *characters) {
    type(static_cast<uint32_t>(c));
  }
}

// Replaces the focused edit's text directly, without KEY_DOWN or CHAR events, sending only
// CHANGED.
void FakeWindowSystem::editByMenu(const std::string& newText) {
  const HdiWindowHandle shown = acceptingWindow("edit");
  if (shown == nullptr || focusedEdit(shown) == nullptr) {
    return;
  }
  changeText(focus, newText);
}

// Moves the caret home, then right until it reaches the offset or the end of the text; an offset
// past the end leaves it at the end.
void FakeWindowSystem::placeCaret(HdiControlHandle handle, std::size_t offset) {
  host::windows::EditText& text = control(handle).content;
  text.home();
  while (text.caret() < std::min(offset, text.text().size())) {
    text.right();
  }
}

// The first live window with that title; otherwise the test fails and null is returned.
HdiWindowHandle FakeWindowSystem::windowTitled(const std::string& title) const {
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!windows[i].destroyed && windows[i].title == title) {
      return handleAt<HdiWindowHandle>(i);
    }
  }
  ADD_FAILURE() << "no window titled " << title;
  return nullptr;
}

// The first control of that kind and text, in creation order; a null window handle fails the test
// as well.
HdiControlHandle FakeWindowSystem::controlOf(HdiWindowHandle handle, int32_t kind,
                                             const std::string& text) const {
  if (handle != nullptr) {
    for (HdiControlHandle c : windows[indexOf(handle)].controls) {
      if (control(c).kind == kind && control(c).text() == text) {
        return c;
      }
    }
  }
  ADD_FAILURE() << "no control of kind " << kind << " showing " << text;
  return nullptr;
}

HdiControlHandle FakeWindowSystem::controlAt(HdiWindowHandle handle, std::size_t index) const {
  // windows.at throws for a handle out of range; an index past the window's controls fails the
  // test instead.
  const std::vector<HdiControlHandle>& all = windows.at(indexOf(handle)).controls;
  if (index >= all.size()) {
    ADD_FAILURE() << "the window has " << all.size() << " controls, not " << index + 1;
    return nullptr;
  }
  return all[index];
}

// These lookups use at(), so out-of-range handles throw; unlike findWindow and findControl, they
// also return destroyed entries.
FakeWindow& FakeWindowSystem::window(HdiWindowHandle handle) {
  return windows.at(indexOf(handle));
}

FakeControl& FakeWindowSystem::control(HdiControlHandle handle) {
  return controls.at(indexOf(handle));
}

const FakeControl& FakeWindowSystem::control(HdiControlHandle handle) const {
  return controls.at(indexOf(handle));
}

}  // namespace kit_test
