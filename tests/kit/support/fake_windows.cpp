#include "fake_windows.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "fake_host.hpp"
#include "utf8.hpp"

namespace kit_test {
namespace {

FakeHost& host() {
  return *FakeHost::active();
}

FakeWindowSystem& system() {
  return host().windows;
}

void note(const std::string& event) {
  host().timeline.push_back(event);
}

template <class Handle>
Handle handleAt(std::size_t index) {
  return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(index + 1));
}

template <class Handle>
std::size_t indexOf(Handle handle) {
  return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)) - 1;
}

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

std::string utf8(uint32_t c) {
  return test_common::encodeUtf8(static_cast<char32_t>(c));
}

// The edit's text after the character is applied, as a one-line edit applies it.
std::string applied(FakeControl& edit, uint32_t c, std::string& clipboard) {
  std::string text = edit.text;
  std::size_t from = std::min(edit.anchor, edit.caret);
  std::size_t to = std::max(edit.anchor, edit.caret);
  std::size_t caret = from;
  switch (c) {
    case 8:  // Backspace: the selection, or the character before the caret
      if (from == to && from > 0) {
        from = from - 1;
        while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xc0) == 0x80) --from;
      }
      text.erase(from, to - from);
      caret = from;
      break;
    case 127:  // Ctrl+Backspace: back to the start of the word
      if (from == to) {
        while (from > 0 && text[from - 1] == ' ') --from;
        while (from > 0 && text[from - 1] != ' ') --from;
      }
      text.erase(from, to - from);
      caret = from;
      break;
    case 22:  // Ctrl+V
      text.replace(from, to - from, clipboard);
      caret = from + clipboard.size();
      break;
    case 24:  // Ctrl+X; without a selection it does nothing
      if (from != to) clipboard = text.substr(from, to - from);
      text.erase(from, to - from);
      break;
    case 26:  // Ctrl+Z
      text = edit.undoText;
      caret = text.size();
      break;
    default:
      if (c < 32) {
        return text;
      }
      text.replace(from, to - from, utf8(c));
      caret = from + utf8(c).size();
      break;
  }
  edit.caret = edit.anchor = caret;
  return text;
}

// --- HDI Window Suite ---

HdiErr createWindow(HdiPluginRef, const char* title, int32_t clientWidth, int32_t clientHeight,
                    HdiWindowEventFn eventFn, void* eventData, HdiWindowHandle* window) {
  if (title == nullptr || eventFn == nullptr || window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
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
  window->destroyed = true;
  window->ending = true;
  for (HdiControlHandle control : window->controls) {
    system().control(control).destroyed = true;
    if (system().focus == control) {
      system().focus = nullptr;
    }
  }
  note("destroyWindow " + window->title);
  return HDI_ERR_NONE;
}

HdiErr addControl(HdiWindowHandle handle, const HdiControlSpec* spec, HdiControlHandle* control) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr || spec == nullptr || control == nullptr ||
      spec->kind < HDI_CONTROL_LABEL || spec->kind > HDI_CONTROL_IMAGE) {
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
  made.text = spec->text != nullptr ? spec->text : "";
  made.style = spec->style;
  made.state = spec->state;
  made.caret = made.anchor = made.text.size();
  system().controls.push_back(made);
  *control = handleAt<HdiControlHandle>(system().controls.size() - 1);
  window->controls.push_back(*control);
  return HDI_ERR_NONE;
}

HdiErr setControlFrame(HdiControlHandle handle, int32_t x, int32_t y, int32_t width,
                       int32_t height) {
  FakeControl* control = findControl(handle);
  if (control == nullptr) {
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
  control->text = text;
  control->caret = control->anchor = control->text.size();
  return HDI_ERR_NONE;
}

HdiErr getControlText(HdiControlHandle handle, const char** text) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || text == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *text = control->text.c_str();
  return HDI_ERR_NONE;
}

HdiErr setControlStyle(HdiControlHandle handle, int32_t style) {
  FakeControl* control = findControl(handle);
  if (control == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->style = style;
  return HDI_ERR_NONE;
}

HdiErr setControlState(HdiControlHandle handle, int32_t state) {
  FakeControl* control = findControl(handle);
  if (control == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->state = state;
  return HDI_ERR_NONE;
}

HdiErr getControlState(HdiControlHandle handle, int32_t* state) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || state == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *state = control->state;
  return HDI_ERR_NONE;
}

HdiErr setControlImage(HdiControlHandle handle, const uint8_t* rgb, int32_t width, int32_t height,
                       int32_t rowBytes) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || rgb == nullptr || width <= 0 || height <= 0 || rowBytes < width * 3) {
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
  if (!control->enabled()) {
    return HDI_ERR_REFUSED;
  }
  system().moveFocus(handle);
  return HDI_ERR_NONE;
}

HdiErr focusMainWindow() {
  note("focusMainWindow");
  system().moveFocus(nullptr);
  return HDI_ERR_NONE;
}

HdiErr selectAllText(HdiControlHandle handle) {
  FakeControl* control = findControl(handle);
  if (control == nullptr || control->kind != HDI_CONTROL_EDIT) {
    return HDI_ERR_BAD_PARAMETER;
  }
  control->anchor = 0;
  control->caret = control->text.size();
  return HDI_ERR_NONE;
}

HdiErr runModal(HdiWindowHandle handle) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (system().isShown(handle)) {
    return HDI_ERR_REFUSED;
  }
  const std::string title = window->title;
  window->visible = true;
  window->ending = false;
  ++window->timesShown;
  system().modal.push_back(handle);
  note("runModal " + title);

  if (!system().sessions.empty()) {
    const std::function<void()> session = std::move(system().sessions.front());
    system().sessions.pop_front();
    session();
  }
  window = &system().windows[indexOf(handle)];
  if (!window->ending) {
    note("modal left open " + title);
  }
  // Closing takes the focus back to the main window.
  const HdiControlHandle focused = system().focus;
  if (!window->destroyed && focused != nullptr && system().control(focused).window == handle) {
    system().moveFocus(nullptr);
  }
  window = &system().windows[indexOf(handle)];
  window->visible = false;
  system().modal.erase(std::find(system().modal.begin(), system().modal.end(), handle));
  note("runModal ended " + title);
  return HDI_ERR_NONE;
}

HdiErr endModal(HdiWindowHandle handle) {
  FakeWindow* window = findWindow(handle);
  if (window == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (!system().isShown(handle)) {
    return HDI_ERR_REFUSED;
  }
  window->ending = true;
  note("endModal " + window->title);
  return HDI_ERR_NONE;
}

HdiErr alert(HdiPluginRef, const char* title, const char* text, int32_t icon) {
  if (title == nullptr || text == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("alert")) {
    return HDI_ERR_REFUSED;
  }
  system().alerts.push_back({title, text, icon});
  note(std::string("alert ") + text);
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

HdiBool FakeWindowSystem::deliver(HdiWindowHandle handle, HdiWindowEvent event) {
  if (!isShown(handle)) {
    return 0;
  }
  // Copied: the event function may add windows.
  const FakeWindow target = windows[indexOf(handle)];
  return target.eventFn(target.eventData, &event);
}

bool FakeWindowSystem::isShown(HdiWindowHandle handle) const {
  return handle != nullptr && std::find(modal.begin(), modal.end(), handle) != modal.end();
}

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

void FakeWindowSystem::changeText(HdiControlHandle handle, std::string newText) {
  FakeControl& edit = control(handle);
  if (newText == edit.text) {
    return;
  }
  edit.undoText = edit.text;
  edit.text = std::move(newText);
  HdiWindowEvent changed{};
  changed.type = HDI_EVENT_CHANGED;
  changed.control = handle;
  deliver(edit.window, changed);
}

HdiWindowHandle FakeWindowSystem::innermost() const {
  return modal.empty() ? nullptr : modal.back();
}

HdiWindowHandle FakeWindowSystem::acceptingWindow(const char* what) {
  const HdiWindowHandle shown = innermost();
  if (shown == nullptr || window(shown).ending) {
    note(std::string("input ignored: ") + what);
    return nullptr;
  }
  return shown;
}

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
  const bool clickable = target->kind == HDI_CONTROL_BUTTON || target->kind == HDI_CONTROL_CHECKBOX;
  if (!clickable || !target->enabled()) {
    return;
  }
  moveFocus(handle);
  FakeControl& clicked = control(handle);
  if (clicked.kind == HDI_CONTROL_CHECKBOX) {
    clicked.state = clicked.state == HDI_CHECK_ON ? HDI_CHECK_OFF : HDI_CHECK_ON;
  }
  HdiWindowEvent event{};
  event.type = HDI_EVENT_CLICKED;
  event.control = handle;
  deliver(shown, event);
}

void FakeWindowSystem::pressKey(int32_t key, int32_t modifiers) {
  const HdiWindowHandle shown = acceptingWindow("key");
  if (shown == nullptr) {
    return;
  }
  HdiWindowEvent event{};
  event.type = HDI_EVENT_KEY_DOWN;
  event.control = focus != nullptr && control(focus).window == shown ? focus : nullptr;
  event.key = key;
  event.modifiers = modifiers;
  if (deliver(shown, event) != 0) {
    return;
  }
  // The edit's own Delete key.
  if (key == HDI_KEY_DELETE && event.control != nullptr &&
      control(event.control).kind == HDI_CONTROL_EDIT) {
    FakeControl& edit = control(event.control);
    std::size_t from = std::min(edit.anchor, edit.caret);
    std::size_t to = std::max(edit.anchor, edit.caret);
    if (from == to && to < edit.text.size()) {
      ++to;
    }
    std::string text = edit.text;
    text.erase(from, to - from);
    edit.caret = edit.anchor = from;
    changeText(event.control, text);
  }
}

void FakeWindowSystem::type(uint32_t codepoint) {
  const HdiWindowHandle shown = acceptingWindow("character");
  if (shown == nullptr) {
    return;
  }
  const HdiControlHandle edit = focus;
  if (edit == nullptr || control(edit).window != shown || control(edit).kind != HDI_CONTROL_EDIT) {
    note("input ignored: character without a focused edit");
    return;
  }
  HdiWindowEvent event{};
  event.type = HDI_EVENT_CHAR;
  event.control = edit;
  event.codepoint = codepoint;
  if (deliver(shown, event) != 0) {
    return;
  }
  changeText(edit, applied(control(edit), codepoint, clipboard));
}

void FakeWindowSystem::type(const std::string& ascii) {
  for (char c : ascii) {
    type(static_cast<uint32_t>(static_cast<unsigned char>(c)));
  }
}

void FakeWindowSystem::editByMenu(const std::string& newText) {
  const HdiWindowHandle shown = acceptingWindow("edit");
  if (shown == nullptr || focus == nullptr || control(focus).kind != HDI_CONTROL_EDIT) {
    return;
  }
  control(focus).caret = control(focus).anchor = newText.size();
  changeText(focus, newText);
}

void FakeWindowSystem::placeCaret(HdiControlHandle handle, std::size_t offset) {
  FakeControl& edit = control(handle);
  edit.caret = edit.anchor = std::min(offset, edit.text.size());
}

HdiWindowHandle FakeWindowSystem::windowTitled(const std::string& title) const {
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!windows[i].destroyed && windows[i].title == title) {
      return handleAt<HdiWindowHandle>(i);
    }
  }
  ADD_FAILURE() << "no window titled " << title;
  return nullptr;
}

HdiControlHandle FakeWindowSystem::controlOf(HdiWindowHandle handle, int32_t kind,
                                             const std::string& text) const {
  if (handle != nullptr) {
    for (HdiControlHandle c : windows[indexOf(handle)].controls) {
      if (control(c).kind == kind && control(c).text == text) {
        return c;
      }
    }
  }
  ADD_FAILURE() << "no control of kind " << kind << " showing " << text;
  return nullptr;
}

HdiControlHandle FakeWindowSystem::controlAt(HdiWindowHandle handle, std::size_t index) const {
  const std::vector<HdiControlHandle>& all = windows.at(indexOf(handle)).controls;
  if (index >= all.size()) {
    ADD_FAILURE() << "the window has " << all.size() << " controls, not " << index + 1;
    return nullptr;
  }
  return all[index];
}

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
