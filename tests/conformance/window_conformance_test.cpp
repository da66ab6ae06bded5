// The fake host's windows against the real host's: controls made, read back and changed, the
// keyboard focus, the user's clicks, typing and keys with the events they bring in order, modal
// loops and alerts, and the answers to stale handles and bad arguments. Left out: the fake's
// failing window calls (faults it injects) and the real host's refusals of input that a person
// cannot give (those are errors of a session script, not answers of a suite).
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "abi/hdi_keyboard_suite.h"
#include "abi/hdi_window_suite.h"
#include "hosts.hpp"
#include "row_name.hpp"

namespace conformance {
namespace {

// Names an event type for the log. Any other type is logged as "unknown event" instead of stopping
// the test, so it still shows up as a difference between the hosts.
const char* eventName(std::int32_t type) {
  switch (type) {
    case HDI_EVENT_KEY_DOWN:
      return "key down";
    case HDI_EVENT_CHAR:
      return "char";
    case HDI_EVENT_CHANGED:
      return "changed";
    case HDI_EVENT_FOCUS_LOST:
      return "focus lost";
    case HDI_EVENT_CLICKED:
      return "clicked";
    default:
      return "unknown event";
  }
}

// A window of the test's on one host: what its event function gets goes into the log, with
// controls named by their number.
class Dialog {
 public:
  // Creates a 300 by 200 window at construction and passes this as the event function's data. The
  // Dialog must therefore outlive any event the window can deliver.
  Dialog(Host& host, std::ostringstream& log, const char* title = "Dialog")
      : host_(host),
        windows_(host.suite<HdiWindowSuite>(HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION)),
        log_(log) {
    log_ << "create " << title << ": "
         << said(windows_.createWindow(host.plugin(), title, 300, 200, &Dialog::onEvent, this,
                                       &window_))
         << "\n";
  }

  // Controls sit at x 10 and are 120 by 20. Without y they stack 30 apart, so the third control
  // (two already added) has top 10 + 30 * 2 = 70.
  HdiControlHandle add(std::int32_t kind, const char* text, std::int32_t style = 0,
                       std::int32_t state = 0, std::int32_t y = -1) {
    const std::int32_t top = y >= 0 ? y : 10 + 30 * static_cast<std::int32_t>(controls_.size());
    const HdiControlSpec spec{kind, 10, top, 120, 20, text, style, state};
    HdiControlHandle control = nullptr;
    log_ << "add #" << controls_.size() + 1 << ": "
         << said(windows_.addControl(window_, &spec, &control)) << "\n";
    // The handle is kept even when the add fails and it is null, so the logged number stays the
    // control's position in add order.
    controls_.push_back(control);
    return control;
  }

  // Runs the window modally; the step is the user while it is shown, and ends it.
  void run(std::function<void()> step) {
    // The step runs once the window is shown and is always followed by end, so every run ends its
    // own loop. The answer to end is logged even when the step has already ended or destroyed the
    // window.
    host_.whenShown([this, step] {
      step();
      end();
    });
    // The answer is logged only after the loop returns, so the lines the step and its events write
    // come before "run:".
    log_ << "run: " << said(windows_.runModal(window_)) << "\n";
  }
  void end() { log_ << "end: " << said(windows_.endModal(window_)) << "\n"; }

  // What the control shows now: its text, and its state where it has one.
  void show(HdiControlHandle control) {
    // The outputs start as sentinels. On a failed read the text is printed empty and the state as
    // -9, so a failure never prints whatever the output happens to hold.
    const char* text = nullptr;
    std::int32_t state = -9;
    const HdiErr textErr = windows_.getControlText(control, &text);
    const HdiErr stateErr = windows_.getControlState(control, &state);
    log_ << "#" << number(control) << " text " << said(textErr) << " \""
         << (textErr == HDI_ERR_NONE ? text : "") << "\", state " << said(stateErr) << " "
         << (stateErr == HDI_ERR_NONE ? state : -9) << "\n";
  }
  void answer(const char* what, HdiErr err) { log_ << what << ": " << said(err) << "\n"; }

  // Event types the event function answers as handled.
  std::set<std::int32_t> handled;
  // Run by the event function after logging, once.
  std::function<void(const HdiWindowEvent&)> onNext;

  const HdiWindowSuite& suite() const { return windows_; }
  HdiWindowHandle window() const { return window_; }
  Host& host() { return host_; }

 private:
  std::string number(HdiControlHandle control) const {
    // Events that belong to no control are numbered 0. A handle this dialog never added is shown
    // as "?".
    if (control == nullptr) return "0";
    for (std::size_t i = 0; i < controls_.size(); ++i)
      if (controls_[i] == control) return std::to_string(i + 1);
    return "?";
  }

  static HdiBool onEvent(void* data, const HdiWindowEvent* event) {
    auto& self = *static_cast<Dialog*>(data);
    self.log_ << "  " << eventName(event->type) << " #" << self.number(event->control);
    if (event->type == HDI_EVENT_KEY_DOWN)
      self.log_ << " key " << event->key << " modifiers " << event->modifiers;
    if (event->type == HDI_EVENT_CHAR) self.log_ << " codepoint " << event->codepoint;
    const char* text = nullptr;
    // The text is read while the event is being handled, so the log shows the field's text at the
    // moment the change is reported.
    if (event->type == HDI_EVENT_CHANGED &&
        self.windows_.getControlText(event->control, &text) == HDI_ERR_NONE)
      self.log_ << " \"" << text << "\"";
    self.log_ << "\n";
    // onNext is moved out and cleared before it is called. A callback that sets a new onNext keeps
    // it, and a callback that destroys the window cannot run a second time.
    if (self.onNext) {
      auto next = std::move(self.onNext);
      self.onNext = nullptr;
      next(*event);
    }
    // Returns 1 only for types the test put in handled, which is how a test tells the host an
    // event was dealt with.
    return self.handled.count(event->type) != 0 ? 1 : 0;
  }

  Host& host_;
  // The suite table is held for the Dialog's life, since every method and the event function call
  // through it.
  const HdiWindowSuite& windows_;
  std::ostringstream& log_;
  HdiWindowHandle window_ = nullptr;
  // Position plus one is the control's number in the log.
  std::vector<HdiControlHandle> controls_;
};

// One row: a label and a function that plays a session and writes it into the log.
struct WindowCase {
  const char* name;
  void (*play)(Host&, std::ostringstream&);
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowConformance : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowConformance, TheFakeHostAnswersAsTheRealOne) {
  // Each host gets its own log, so whole sessions are compared, events included.
  const auto play = [](std::unique_ptr<Host> host) {
    std::ostringstream log;
    GetParam().play(*host, log);
    return log.str();
  };
  EXPECT_EQ(play(makeFakeHost()), play(makeRealHost()));
}

// Each control is shown before and after a set of changes. Some changes are invalid on purpose,
// and the second round of shows records whether a refused change leaves the control as it was.
void controlsReadBack(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiControlHandle label = d.add(HDI_CONTROL_LABEL, "Label", HDI_STYLE_BOLD);
  const HdiControlHandle box = d.add(HDI_CONTROL_CHECKBOX, "Box", 0, HDI_CHECK_ON);
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "7");
  const HdiControlHandle button = d.add(HDI_CONTROL_BUTTON, "OK", HDI_STYLE_DEFAULT_BUTTON);
  // An image control made without text, so its text read-back is part of the transcript.
  const HdiControlHandle image = d.add(HDI_CONTROL_IMAGE, nullptr);
  for (HdiControlHandle c : {label, box, field, button, image}) d.show(c);
  const HdiWindowSuite& s = d.suite();
  d.answer("label text", s.setControlText(label, "Other"));
  d.answer("box unchecked", s.setControlState(box, HDI_CHECK_OFF));
  d.answer("box mixed", s.setControlState(box, HDI_CHECK_MIXED));
  d.answer("label checked", s.setControlState(label, HDI_CHECK_ON));
  d.answer("box state 5", s.setControlState(box, 5));
  d.answer("field disabled", s.setControlStyle(field, HDI_STYLE_DISABLED));
  d.answer("field unknown style", s.setControlStyle(field, 0x100));
  d.answer("button moved", s.setControlFrame(button, 5, 6, 70, 22));
  d.answer("button negative size", s.setControlFrame(button, 5, 6, -1, 22));
  // Twelve bytes are two rows of 6: a 2-pixel row at 3 bytes a pixel. A row length of 5 is too
  // short for that width.
  const std::uint8_t rgb[12] = {};
  d.answer("image picture", s.setControlImage(image, rgb, 2, 2, 6));
  d.answer("image short rows", s.setControlImage(image, rgb, 2, 2, 5));
  d.answer("image no size", s.setControlImage(image, rgb, 0, 2, 6));
  d.answer("image no pixels", s.setControlImage(image, nullptr, 2, 2, 6));
  d.answer("label picture", s.setControlImage(label, rgb, 2, 2, 6));
  for (HdiControlHandle c : {label, box, field, button, image}) d.show(c);
}

void badControls(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiWindowSuite& s = d.suite();
  HdiControlHandle control = nullptr;
  // Each spec differs from a valid one in one field, and its text names the fault. That text
  // doubles as the log label, even for a spec that is refused.
  for (const HdiControlSpec& spec : {
           HdiControlSpec{0, 0, 0, 10, 10, "kind 0", 0, 0},
           HdiControlSpec{6, 0, 0, 10, 10, "kind 6", 0, 0},
           HdiControlSpec{HDI_CONTROL_LABEL, 0, 0, -5, 10, "negative width", 0, 0},
           HdiControlSpec{HDI_CONTROL_LABEL, 0, 0, 10, 10, "unknown style", 0x40, 0},
           HdiControlSpec{HDI_CONTROL_CHECKBOX, 0, 0, 10, 10, "state 2", 0, 2},
       }) {
    d.answer(spec.text, s.addControl(d.window(), &spec, &control));
  }
  // A valid spec, so the next three calls can fail only through the argument each leaves out.
  const HdiControlSpec fine{HDI_CONTROL_LABEL, 0, 0, 10, 10, "fine", 0, 0};
  d.answer("no spec", s.addControl(d.window(), nullptr, &control));
  d.answer("nowhere to put it", s.addControl(d.window(), &fine, nullptr));
  d.answer("no window", s.addControl(nullptr, &fine, &control));
  // The refused adds above went straight to the suite rather than through add, so this label is
  // control #1.
  const HdiControlHandle label = d.add(HDI_CONTROL_LABEL, "Label");
  d.answer("no text", s.setControlText(label, nullptr));
  d.answer("nowhere to read the text", s.getControlText(label, nullptr));
  d.answer("no control", s.setControlText(nullptr, "x"));
}

void badWindows(Host& host, std::ostringstream& log) {
  const auto& s = host.suite<HdiWindowSuite>(HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION);
  const auto ignore = [](void*, const HdiWindowEvent*) -> HdiBool { return 0; };
  HdiWindowHandle window = nullptr;
  // Each call differs from a valid one in a single argument.
  log << "no title "
      << said(s.createWindow(host.plugin(), nullptr, 10, 10, ignore, nullptr, &window))
      << ", no plug-in " << said(s.createWindow(nullptr, "W", 10, 10, ignore, nullptr, &window))
      << ", negative size "
      << said(s.createWindow(host.plugin(), "W", -1, 10, ignore, nullptr, &window))
      << ", nowhere to put it "
      << said(s.createWindow(host.plugin(), "W", 10, 10, ignore, nullptr, nullptr)) << "\n";
  log << "no window: destroy " << said(s.destroyWindow(nullptr)) << ", run "
      << said(s.runModal(nullptr)) << ", end " << said(s.endModal(nullptr)) << "\n";
  // After destroy, every call on this window and on its field goes through a stale handle, and
  // show reads the field through one too.
  Dialog d(host, log, "Gone");
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "7");
  // The window exists but has never been run, so the answer shows how the host treats ending a
  // loop that is not running.
  d.answer("end while not shown", s.endModal(d.window()));
  d.answer("destroy", s.destroyWindow(d.window()));
  d.answer("destroy again", s.destroyWindow(d.window()));
  d.answer("run", s.runModal(d.window()));
  d.answer("focus a control of it", s.setFocus(field));
  d.answer("select its text", s.selectAllText(field));
  d.show(field);
}

void focus(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiWindowSuite& s = d.suite();
  const HdiControlHandle label = d.add(HDI_CONTROL_LABEL, "Label");
  const HdiControlHandle first = d.add(HDI_CONTROL_EDIT, "1");
  const HdiControlHandle second = d.add(HDI_CONTROL_EDIT, "2");
  const HdiControlHandle disabled = d.add(HDI_CONTROL_EDIT, "3", HDI_STYLE_DISABLED);
  const HdiControlHandle image = d.add(HDI_CONTROL_IMAGE, "");
  // Targets that cannot take the focus: a label, an image, a disabled field and no control at all.
  d.answer("label", s.setFocus(label));
  d.answer("image", s.setFocus(image));
  d.answer("disabled", s.setFocus(disabled));
  d.answer("no control", s.setFocus(nullptr));
  // Focus is set before the window is shown, and again later after the loop has ended.
  d.answer("first before showing", s.setFocus(first));
  d.run([&] {
    d.answer("second", s.setFocus(second));
    d.answer("second again", s.setFocus(second));
    d.answer("main window", s.focusMainWindow());
    d.answer("first", s.setFocus(first));
  });
  d.answer("second after showing", s.setFocus(second));
  // The step destroys the window while a control in it has the focus, and run then still calls end
  // on the destroyed window, so that answer is logged as well.
  d.run([&] { d.answer("destroy with the focus in it", s.destroyWindow(d.window())); });
}

void clicks(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiControlHandle button = d.add(HDI_CONTROL_BUTTON, "OK");
  const HdiControlHandle box = d.add(HDI_CONTROL_CHECKBOX, "Box", 0, HDI_CHECK_MIXED);
  const HdiControlHandle off = d.add(HDI_CONTROL_BUTTON, "Off", HDI_STYLE_DISABLED);
  const HdiControlHandle label = d.add(HDI_CONTROL_LABEL, "Label");
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "75");
  d.run([&] {
    Host& h = d.host();
    // The box is clicked twice from the mixed state to show how clicks move its state. The
    // disabled button and the label show whether clicks on them bring any event. The last click
    // leaves the field after typing.
    h.click(button);
    h.click(box);
    h.click(box);
    h.click(off);
    h.click(label);
    h.click(field);
    h.type("1");
    h.click(box);
  });
  for (HdiControlHandle c : {box, field}) d.show(c);
}

void typing(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "7");
  d.add(HDI_CONTROL_BUTTON, "OK");
  d.suite().setFocus(field);
  d.run([&] {
    Host& h = d.host();
    // Letters, a digit, a space and non-ASCII bytes, so the logged codepoints show how the host
    // turns the typed bytes into characters.
    h.type("aZ5 \xC3\xA9");
    // The text is replaced from code in the middle of typing, so the next character shows where
    // the caret is afterwards.
    d.suite().setControlText(field, "12");
    h.type("3");
    // Typing after select-all shows what a typed character does to a selection.
    d.suite().selectAllText(field);
    h.type("4");
  });
  d.show(field);
}

void handledEvents(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "7");
  d.suite().setFocus(field);
  d.run([&] {
    Host& h = d.host();
    // The handled set is changed between keystrokes. The final text then shows which keys and
    // characters the field still applied while the event function claimed them.
    d.handled = {HDI_EVENT_KEY_DOWN};
    h.type("1");
    h.press(HDI_KEY_BACKSPACE);
    d.handled = {HDI_EVENT_CHAR};
    h.type("2");
    h.press(HDI_KEY_BACKSPACE);
    h.press(HDI_KEY_DELETE);
    d.handled = {};
    h.press(HDI_KEY_HOME);
    h.press(HDI_KEY_DELETE);
  });
  d.show(field);
}

// Each editing key on "one two" with the caret at the end, and the clipboard after it.
void editingKeys(Host& host, std::ostringstream& log) {
  struct Key {
    std::int32_t key;
    std::int32_t modifiers;
  };
  // Each key gets a fresh dialog and the same text and clipboard, so the rounds cannot affect one
  // another. The same V key is tried with Ctrl and with Alt.
  for (const Key key :
       {Key{HDI_KEY_BACKSPACE, 0}, Key{HDI_KEY_BACKSPACE, HDI_MODIFIER_CTRL},
        Key{HDI_KEY_DELETE, 0}, Key{HDI_KEY_DELETE, HDI_MODIFIER_SHIFT},
        Key{HDI_KEY_INSERT, HDI_MODIFIER_SHIFT}, Key{'V', HDI_MODIFIER_CTRL},
        Key{'X', HDI_MODIFIER_CTRL}, Key{'Z', HDI_MODIFIER_CTRL}, Key{HDI_KEY_HOME, 0},
        Key{HDI_KEY_LEFT, 0}, Key{HDI_KEY_END, 0}, Key{HDI_KEY_RIGHT, 0}, Key{HDI_KEY_TAB, 0},
        Key{HDI_KEY_ENTER, 0}, Key{'V', HDI_MODIFIER_ALT}}) {
    Dialog d(host, log);
    const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "one two");
    d.suite().setFocus(field);
    host.setClipboard("3");
    d.run([&] {
      Host& h = d.host();
      // Typing "x" and stepping left before the key, then typing "!" after it, leaves the caret's
      // new position visible in the text.
      h.click(field);
      h.type("x");
      h.press(HDI_KEY_LEFT);
      h.press(key.key, key.modifiers);
      h.type("!");
    });
    d.show(field);
    log << "clipboard \"" << host.clipboard() << "\"\n";
    // Destroying the window before d leaves scope means no later event can reach a Dialog that is
    // gone.
    d.suite().destroyWindow(d.window());
  }
}

void selections(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "75");
  const HdiControlHandle label = d.add(HDI_CONTROL_LABEL, "Label");
  // Asked of a label, outside the loop, so only the answer matters.
  d.answer("select a label's text", d.suite().selectAllText(label));
  d.suite().setFocus(field);
  host.setClipboard("12");
  d.run([&] {
    Host& h = d.host();
    // Cut and then paste twice. Then a select-all and a backspace, undone twice, so the text and
    // the clipboard show how cut, paste and undo combine.
    d.suite().selectAllText(field);
    h.press('X', HDI_MODIFIER_CTRL);
    h.press('V', HDI_MODIFIER_CTRL);
    h.press('V', HDI_MODIFIER_CTRL);
    d.suite().selectAllText(field);
    h.press(HDI_KEY_BACKSPACE);
    h.press('Z', HDI_MODIFIER_CTRL);
    h.press('Z', HDI_MODIFIER_CTRL);
  });
  d.show(field);
  log << "clipboard \"" << host.clipboard() << "\"\n";
}

void modalLoops(Host& host, std::ostringstream& log) {
  Dialog outer(host, log, "Outer");
  const HdiControlHandle field = outer.add(HDI_CONTROL_EDIT, "1");
  outer.suite().setFocus(field);
  outer.run([&] {
    // Asked while the same window's loop is already running.
    outer.answer("run again while shown", outer.suite().runModal(outer.window()));
    Dialog inner(host, log, "Inner");
    const HdiControlHandle button = inner.add(HDI_CONTROL_BUTTON, "Inner OK");
    // Runs on the inner window's first event and ends the outer loop while the inner one is still
    // running.
    inner.onNext = [&](const HdiWindowEvent&) {
      inner.answer("outer ended from inside", outer.suite().endModal(outer.window()));
    };
    inner.run([&] {
      host.click(button);
      host.type("2");
    });
    // Shown after the inner loop returns. The outer step then ends with end, whose answer is
    // logged after the early end above.
    inner.show(button);
  });
  outer.show(field);
  // An empty step runs the outer window a second time, to show whether it can still be shown after
  // the nested session.
  outer.run([] {});
  outer.show(field);
}

// An event function that destroys its own window ends the loop; the handles go stale.
void destroyedFromAnEvent(Host& host, std::ostringstream& log) {
  Dialog d(host, log);
  const HdiControlHandle button = d.add(HDI_CONTROL_BUTTON, "Close");
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "1");
  d.suite().setFocus(field);
  // A no-op stays in place until the window is shown, where it is replaced. The destroy can
  // therefore only follow an event from the click.
  d.onNext = [&](const HdiWindowEvent&) {};
  // whenShown is used directly rather than run, so nothing calls end after the click and the
  // destroy alone must end the loop.
  host.whenShown([&] {
    d.onNext = [&](const HdiWindowEvent&) {
      d.answer("destroy from the event", d.suite().destroyWindow(d.window()));
    };
    host.click(button);
  });
  // The answer records how the loop ends once its window has been destroyed from its own event.
  d.answer("run", d.suite().runModal(d.window()));
  d.show(button);
  d.show(field);
}

void alerts(Host& host, std::ostringstream& log) {
  const auto& s = host.suite<HdiWindowSuite>(HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION);
  // The dismissal is registered before the calls, so a shown alert is answered as a user would.
  // The other calls each leave out one argument or give icon 7.
  host.whenShown([&] { host.dismissAlert(); });
  log << "alert " << said(s.alert(host.plugin(), "Adobe Illustrator", "Text", HDI_ICON_WARNING))
      << "; no title " << said(s.alert(host.plugin(), nullptr, "Text", HDI_ICON_WARNING))
      << ", no text " << said(s.alert(host.plugin(), "Title", nullptr, HDI_ICON_WARNING))
      << ", icon 7 " << said(s.alert(host.plugin(), "Title", "Text", 7)) << ", no plug-in "
      << said(s.alert(nullptr, "Title", "Text", HDI_ICON_WARNING)) << "\n";
  // An alert over a dialog takes the input; the dialog's focus stays.
  Dialog d(host, log);
  const HdiControlHandle field = d.add(HDI_CONTROL_EDIT, "1");
  d.suite().setFocus(field);
  d.run([&] {
    // A fresh dismissal for the alert shown over the dialog. The later typing and the final show
    // check that input reaches the field again once the alert is gone.
    host.whenShown([&] { host.dismissAlert(); });
    d.answer("alert over the dialog",
             s.alert(host.plugin(), "Adobe Illustrator", "Over", HDI_ICON_WARNING));
    host.type("2");
  });
  d.show(field);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowConformance,
    testing::Values(WindowCase{"ControlsReadBack", controlsReadBack},
                    WindowCase{"BadControls", badControls}, WindowCase{"BadWindows", badWindows},
                    WindowCase{"Focus", focus}, WindowCase{"Clicks", clicks},
                    WindowCase{"Typing", typing}, WindowCase{"HandledEvents", handledEvents},
                    WindowCase{"EditingKeys", editingKeys}, WindowCase{"Selections", selections},
                    WindowCase{"ModalLoops", modalLoops},
                    WindowCase{"DestroyedFromAnEvent", destroyedFromAnEvent},
                    WindowCase{"Alerts", alerts}),
    test_common::RowName());

}  // namespace
}  // namespace conformance
