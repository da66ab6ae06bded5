// The user's clicks, typing and keys, delivered to the topmost modal window.
#include <charconv>

#include "host/base/transcript.hpp"
#include "host/base/utf8.hpp"
#include "host/windows/window_report.hpp"
#include "host/windows/window_system.hpp"

namespace host::windows {
namespace {

// Only these kinds act on a click; clicks on other kinds are reported but ignored.
bool clickable(const Control& c) {
  return c.kind == HDI_CONTROL_BUTTON || c.kind == HDI_CONTROL_CHECKBOX ||
         c.kind == HDI_CONTROL_EDIT;
}

// Whether any of the control shows in the client area, where a person can click it.
bool reachable(const Window& w, const Control& c) {
  // In a 300-wide client, a control at x 300 is out, and one at x -10 that is 11 wide is in by one
  // pixel.
  const Rect& f = c.frame;
  return f.width > 0 && f.height > 0 && f.x < w.clientWidth && f.y < w.clientHeight &&
         f.x + f.width > 0 && f.y + f.height > 0;
}

std::string listTargets(const Window& w) {
  std::string out;
  for (const auto& c : w.controls) {
    if (!clickable(*c)) continue;
    // Edits are named by place, such as "field (#3)"; buttons and check boxes are named by their
    // quoted text.
    const std::string name = c->kind == HDI_CONTROL_EDIT
                                 ? "field (#" + std::to_string(w.numberOf(*c)) + ")"
                                 : jsonString(c->text());
    out += (out.empty() ? "" : ", ") + name;
  }
  return out.empty() ? "nothing to click" : out;
}

}  // namespace

Window& WindowSystem::topOrThrow(const char* what) const {
  if (modal_.empty()) throw InputError(std::string(what) + ": no window is open");
  return *modal_.back();
}

// Tries, in order, a unique button or check box text, then "#n" as a 1-based place among all
// controls, then "field" as the first edit. Text wins, so a button called "#2" is found by its
// text. "#0", or "#9" in a window of 8 controls, throws; "#x" fails to parse and falls through.
Control& WindowSystem::target(const std::string& what) const {
  const Window& w = topOrThrow("click");
  std::vector<Control*> named;
  for (const auto& c : w.controls)
    if ((c->kind == HDI_CONTROL_BUTTON || c->kind == HDI_CONTROL_CHECKBOX) && c->text() == what)
      named.push_back(c.get());
  if (named.size() == 1) return *named.front();
  if (named.size() > 1)
    throw InputError("click: " + std::to_string(named.size()) + " controls in " +
                     jsonString(w.title) + " are called " + jsonString(what) +
                     "; name one by its place, e.g. #" + std::to_string(w.numberOf(*named[0])));
  if (what.size() > 1 && what[0] == '#') {
    std::size_t number = 0;
    const auto [end, ec] = std::from_chars(what.data() + 1, what.data() + what.size(), number);
    if (ec == std::errc() && end == what.data() + what.size()) {
      if (number >= 1 && number <= w.controls.size()) return *w.controls[number - 1];
      throw InputError("click: " + jsonString(w.title) + " has controls #1 to #" +
                       std::to_string(w.controls.size()) + ", not " + what);
    }
  }
  if (what == "field")
    for (const auto& c : w.controls)
      if (c->kind == HDI_CONTROL_EDIT) return *c;
  throw InputError("click: no button, check box or field " + jsonString(what) + " in " +
                   jsonString(w.title) + "; there is " + listTargets(w));
}

void WindowSystem::reportInput(const Window& window, std::vector<JsonField> what,
                               const Control* control) {
  what.emplace_back("window", window.title);
  if (control) {
    what.emplace_back("control", window.numberOf(*control));
    what.emplace_back("controlKind", kindName(control->kind));
    what.emplace_back("controlText", control->text());
  }
  transcript_.event("input delivered", what);
}

void WindowSystem::click(Control& control) {
  Window& w = topOrThrow("click");
  // Only the top window's controls can be clicked, and only where part of the frame lies in the
  // client area.
  if (control.window != &w)
    throw InputError("click: " + describe(control) + " is not in the open window " +
                     jsonString(w.title));
  if (!reachable(w, control))
    throw InputError("click: " + describe(control) +
                     " lies outside the window's client area, where nobody can click it");
  std::vector<JsonField> what = {{"kind", "click"}};
  const bool takesClicks = clickable(control);
  if (!takesClicks) what.emplace_back("ignored", "takes no clicks");
  if (takesClicks && !control.enabled()) what.emplace_back("ignored", "disabled");
  reportInput(w, what, &control);
  // In an alert, a click on any button ends it and nothing reaches a plug-in.
  if (w.alert) {
    if (control.kind == HDI_CONTROL_BUTTON) finishAlert(w, "click");
    return;
  }
  if (!takesClicks || !control.enabled()) return;

  // The control is looked up again by id after moveFocus, and the click is dropped if by then it
  // is gone or disabled or its window is destroyed.
  const Id id = control.id;
  moveFocus(&control);
  Control* clicked = findControl(reinterpret_cast<HdiControlHandle>(id));
  if (!clicked || !clicked->enabled() || w.destroyed) return;
  // A click in an edit puts the caret at the end and sends no CLICKED event.
  if (clicked->kind == HDI_CONTROL_EDIT) {
    clicked->content.caretToEnd();
    return;
  }
  // The box toggles before CLICKED is delivered, so the plug-in sees the new state; a mixed box
  // becomes checked.
  if (clicked->kind == HDI_CONTROL_CHECKBOX)
    clicked->state = clicked->state == HDI_CHECK_ON ? HDI_CHECK_OFF : HDI_CHECK_ON;
  HdiWindowEvent event{};
  event.type = HDI_EVENT_CLICKED;
  event.control = clicked->handle();
  deliver(w, event);
}

void WindowSystem::type(std::string_view utf8) {
  Window& w = topOrThrow("type");
  const auto characters = decodeUtf8(utf8);
  // The whole text is checked before anything is typed, so bad text types nothing at all.
  if (!characters) throw InputError("type: the text is no valid UTF-8");
  for (char32_t c : *characters)
    if (c < 0x20 || c == 0x7F)
      throw InputError("type: control characters are keys; use key NAME (" + keyNames() + ")");
  reportInput(w, {{"kind", "type"}, {"text", std::string(utf8)}}, focusIn(w));
  for (char32_t c : *characters) {
    // Typing stops once a character has ended the window; the rest of the text is dropped.
    if (w.ended()) break;
    typeCharacter(w, c);
  }
}

void WindowSystem::press(const KeyPress& key) {
  Window& w = topOrThrow("key");
  reportInput(w, {{"kind", "key"}, {"key", key.name}}, focusIn(w));
  pressKey(w, key);
}

// Each character goes first as a key-down, with key 0 beyond ASCII; only an unhandled one reaches
// the focused edit, where editFocused also offers it as a CHAR event before inserting.
void WindowSystem::typeCharacter(Window& window, char32_t c) {
  const KeyPress key = keyForCharacter(c);
  const Control* focused = focusIn(window);
  HdiWindowEvent down{};
  down.type = HDI_EVENT_KEY_DOWN;
  down.control = focused ? focused->handle() : nullptr;
  down.key = key.key;
  down.modifiers = key.modifiers;
  if (deliver(window, down)) return;
  editFocused(window, c, EditOp::Insert);
}

void WindowSystem::pressKey(Window& window, const KeyPress& key) {
  if (window.alert) {
    // An alert answers only to plain Enter or Escape; any other key, or any modified one, is
    // dropped without reaching a plug-in.
    if (key.modifiers == 0 && (key.key == HDI_KEY_ENTER || key.key == HDI_KEY_ESCAPE))
      finishAlert(window, key.key == HDI_KEY_ENTER ? "enter" : "escape");
    return;
  }
  const Control* focused = focusIn(window);
  HdiWindowEvent down{};
  down.type = HDI_EVENT_KEY_DOWN;
  down.control = focused ? focused->handle() : nullptr;
  down.key = key.key;
  down.modifiers = key.modifiers;
  if (deliver(window, down)) return;
  const EditAction action = editActionFor(key);
  if (action.op != EditOp::None) editFocused(window, action.character, action.op);
}

void WindowSystem::editFocused(Window& window, char32_t character, EditOp op) {
  Control* edit = focusIn(window);
  // Only a focused, enabled edit changes; otherwise the key or character has no effect.
  if (!edit || edit->kind != HDI_CONTROL_EDIT || !edit->enabled()) return;
  const Id id = edit->id;
  // A nonzero character is offered as a CHAR event first; if the window handles it the edit stays
  // as it was. Otherwise the edit is looked up again by id and must still exist, be enabled and
  // have a live window.
  if (character != 0) {
    HdiWindowEvent typed{};
    typed.type = HDI_EVENT_CHAR;
    typed.control = edit->handle();
    typed.codepoint = static_cast<std::uint32_t>(character);
    if (deliver(window, typed)) return;
    edit = findControl(reinterpret_cast<HdiControlHandle>(id));
    if (!edit || !edit->enabled() || window.destroyed) return;
  }
  EditText& text = edit->content;
  bool changed = false;
  switch (op) {
    case EditOp::Insert:
      changed = text.insert(encodeUtf8(character));
      break;
    case EditOp::Backspace:
      changed = text.backspace();
      break;
    case EditOp::Delete:
      changed = text.deleteForward();
      break;
    case EditOp::DeleteWord:
      changed = text.deleteWordBefore();
      break;
    case EditOp::Cut:
      changed = text.cut(clipboard_);
      break;
    case EditOp::Paste:
      changed = text.paste(clipboard_);
      break;
    case EditOp::Undo:
      changed = text.undo();
      break;
    case EditOp::Home:
      text.home();
      break;
    case EditOp::End:
      text.end();
      break;
    case EditOp::Left:
      text.left();
      break;
    case EditOp::Right:
      text.right();
      break;
    case EditOp::None:
      break;
  }
  // CHANGED is sent only when the EditText call reports a change; Home, End, Left and Right never
  // report one.
  if (!changed) return;
  HdiWindowEvent event{};
  event.type = HDI_EVENT_CHANGED;
  event.control = edit->handle();
  deliver(window, event);
}

}  // namespace host::windows
