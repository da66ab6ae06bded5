// Tests acting as a plug-in on the window suite: a window whose event
// function records what it gets and answers as the test says, and user
// input given step by step to the modal loop.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/suites/suites.hpp"
#include "test_support.hpp"

namespace wintest {

struct Event {
  std::int32_t type = 0;
  HdiControlHandle control = nullptr;
  std::int32_t key = 0;
  std::int32_t modifiers = 0;
  std::uint32_t codepoint = 0;
  std::string text;  // the control's text when the event came

  bool operator==(const Event&) const = default;
};

inline Event keyDown(HdiControlHandle c, std::int32_t key, std::int32_t mods = 0) {
  return {HDI_EVENT_KEY_DOWN, c, key, mods, 0, {}};
}
inline Event charTyped(HdiControlHandle c, std::uint32_t codepoint) {
  return {HDI_EVENT_CHAR, c, 0, 0, codepoint, {}};
}
inline Event changed(HdiControlHandle c, std::string text) {
  return {HDI_EVENT_CHANGED, c, 0, 0, 0, std::move(text)};
}
inline Event focusLost(HdiControlHandle c) {
  return {HDI_EVENT_FOCUS_LOST, c, 0, 0, 0, {}};
}
inline Event clicked(HdiControlHandle c) {
  return {HDI_EVENT_CLICKED, c, 0, 0, 0, {}};
}

inline void PrintTo(const Event& e, std::ostream* os) {
  static const char* const names[] = {"?", "KEY_DOWN", "CHAR", "CHANGED", "FOCUS_LOST", "CLICKED"};
  *os << names[e.type >= 1 && e.type <= 5 ? e.type : 0] << "(control " << e.control;
  if (e.type == HDI_EVENT_KEY_DOWN) *os << ", key " << e.key << ", mods " << e.modifiers;
  if (e.type == HDI_EVENT_CHAR) *os << ", codepoint " << e.codepoint;
  if (e.type == HDI_EVENT_CHANGED) *os << ", text \"" << e.text << "\"";
  *os << ")";
}

// User actions for the modal loop, one per turn; when they run out the
// host answers the window.
class Steps : public host::windows::ModalInput {
 public:
  std::deque<std::function<void()>> steps;
  int taken = 0;
  bool next(std::string& reason) override {
    if (steps.empty()) {
      reason = "the test ran out of steps";
      return false;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    ++taken;
    step();
    return true;
  }
};

// The harness with a loaded plug-in in whose name the test creates windows.
struct WindowHarness : hosttest::Harness {
  const HdiWindowSuite& suite = host::windowSuite();
  HdiPluginRef plugin = nullptr;
  Steps input;
  host::windows::WindowSystem& windows = host.windows();

  WindowHarness() {
    session.load(FIXTURE_ALPHA_PATH);
    plugin = host.plugins().front()->ref();
    windows.setInput(&input, "no input");
  }
  ~WindowHarness() { windows.setInput(nullptr, "no input"); }
};

class TestWindow {
 public:
  // Answers whether it handled the event; default: not handled.
  std::function<bool(const HdiWindowEvent&)> onEvent;
  std::vector<Event> events;
  HdiWindowHandle window = nullptr;

  TestWindow(WindowHarness& h, const char* title, std::int32_t width, std::int32_t height) : h_(h) {
    EXPECT_EQ(
        h.suite.createWindow(h.plugin, title, width, height, &TestWindow::eventFn, this, &window),
        HDI_ERR_NONE);
  }

  HdiControlHandle add(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height, const char* text, std::int32_t style = 0,
                       std::int32_t state = 0) {
    const HdiControlSpec spec{kind, x, y, width, height, text, style, state};
    HdiControlHandle control = nullptr;
    EXPECT_EQ(h_.suite.addControl(window, &spec, &control), HDI_ERR_NONE);
    return control;
  }
  std::string text(HdiControlHandle control) const {
    const char* t = nullptr;
    return h_.suite.getControlText(control, &t) == HDI_ERR_NONE ? t : "<invalid>";
  }
  std::int32_t state(HdiControlHandle control) const {
    std::int32_t s = -99;
    h_.suite.getControlState(control, &s);
    return s;
  }
  HdiErr run() { return h_.suite.runModal(window); }
  // The events of the given types only.
  std::vector<Event> only(std::initializer_list<std::int32_t> types) const {
    std::vector<Event> out;
    for (const auto& e : events)
      for (auto t : types)
        if (e.type == t) out.push_back(e);
    return out;
  }

 private:
  static HdiBool eventFn(void* data, const HdiWindowEvent* e) {
    auto* self = static_cast<TestWindow*>(data);
    Event event{e->type, e->control, 0, 0, 0, {}};
    if (e->type == HDI_EVENT_KEY_DOWN) event.key = e->key, event.modifiers = e->modifiers;
    if (e->type == HDI_EVENT_CHAR) event.codepoint = e->codepoint;
    if (e->type == HDI_EVENT_CHANGED) event.text = self->text(e->control);
    self->events.push_back(event);
    return self->onEvent && self->onEvent(*e) ? 1 : 0;
  }
  WindowHarness& h_;
};

}  // namespace wintest
