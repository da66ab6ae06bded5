// Modal loops inside modal loops, the host's alerts, and the host answering
// windows when the user's input has moved on.
#include <gtest/gtest.h>

#include "window_fixture.hpp"

namespace {

using namespace wintest;
using host::windows::parseKey;

class ModalLoops : public testing::Test {
 protected:
  // Declared first because each TestWindow below keeps a reference to it, and members are built in
  // declaration order. Both windows and their controls are created in the loaded plug-in's name
  // when the fixture is built.
  WindowHarness h;
  TestWindow outer{h, "Outer", 200, 100};
  HdiControlHandle open = outer.add(HDI_CONTROL_BUTTON, 10, 10, 80, 21, "Open");
  HdiControlHandle warn = outer.add(HDI_CONTROL_BUTTON, 10, 40, 80, 21, "Warn");
  TestWindow inner{h, "Inner", 150, 60};
  HdiControlHandle done = inner.add(HDI_CONTROL_BUTTON, 10, 10, 80, 21, "Done");
  std::vector<std::string> log;

  void SetUp() override {
    // The handlers are set in SetUp, after every member exists, so they can reach inner, log and
    // the control handles. A click on Open or Warn runs a nested loop inside outer's event
    // handling and logs that loop's return code.
    outer.onEvent = [&](const HdiWindowEvent& e) {
      if (e.type == HDI_EVENT_CLICKED && e.control == open) {
        log.push_back("inner " + std::to_string(inner.run()));
      }
      if (e.type == HDI_EVENT_CLICKED && e.control == warn) {
        log.push_back("alert " + std::to_string(h.suite.alert(h.plugin, "Adobe Illustrator",
                                                              "Careful now.", HDI_ICON_WARNING)));
      }
      // Outer handles Escape by ending its own loop and returning true. Inner never reports an
      // event as handled, so when the host answers it with Escape, the host must close it itself.
      if (e.type == HDI_EVENT_KEY_DOWN && e.key == HDI_KEY_ESCAPE) {
        h.suite.endModal(outer.window);
        return true;
      }
      return false;
    };
    inner.onEvent = [&](const HdiWindowEvent& e) {
      if (e.type == HDI_EVENT_CLICKED && e.control == done) h.suite.endModal(inner.window);
      return false;
    };
  }
  // Steps are queued before run() and taken one per turn of whichever modal loop is topmost at
  // that moment.
  void step(std::function<void()> s) { h.input.steps.push_back(std::move(s)); }
  void click(const std::string& target) {
    // target is captured by value and looked up only when the step runs. The lookup therefore sees
    // the windows open at that turn, not those open when the step was queued.
    step([this, target] { h.windows.click(h.windows.target(target)); });
  }
};

TEST_F(ModalLoops, AnInnerLoopTakesTheInputUntilItEnds) {
  click("Open");
  // This step is taken by the inner loop, which started inside the Open click.
  step([&] { EXPECT_EQ(h.windows.topModal()->title, "Inner"); });
  click("Done");
  step([&] { EXPECT_EQ(h.windows.topModal()->title, "Outer"); });
  // Ending outer explicitly means the steps never run out, so the host answers nothing.
  step([&] { h.suite.endModal(outer.window); });
  EXPECT_EQ(outer.run(), HDI_ERR_NONE);
  EXPECT_EQ(log, std::vector<std::string>{"inner 0"});
  EXPECT_EQ(h.windows.topModal(), nullptr);
  // Depth counts the open modal windows: outer shows at 1 and inner at 2. Inner closes first while
  // outer is still up, so the main window is reported disabled then, and enabled once outer
  // closes.
  const auto shown = h.events("window shown");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].integer("depth"), 1);
  EXPECT_EQ(shown[1].integer("depth"), 2);
  const auto closed = h.events("window closed");
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[0].text("mainWindow"), "disabled") << "the outer window is still up";
  EXPECT_EQ(closed[1].text("mainWindow"), "enabled");
}

TEST_F(ModalLoops, TheOuterWindowTakesNoInputWhileTheInnerOneIsUp) {
  click("Open");
  // Warn belongs to outer, which takes no input while inner is up, so looking it up throws.
  step([&] { EXPECT_THROW(h.windows.target("Warn"), host::windows::InputError); });
  click("Done");
  step([&] { h.suite.endModal(outer.window); });
  outer.run();
  // Only the Open click reached outer; the Done click went to inner.
  EXPECT_EQ(outer.only({HDI_EVENT_CLICKED}), std::vector<Event>{clicked(open)});
}

struct Dismissal {
  const char* label;
  std::function<void(host::windows::WindowSystem&)> act;
  const char* how;
};

// Lets gtest print a parameter by its label in failure messages.
void PrintTo(const Dismissal& d, std::ostream* os) {
  *os << d.label;
}

class AlertDismissals : public ModalLoops, public testing::WithParamInterface<Dismissal> {};

TEST_P(AlertDismissals, EndTheAlertAndReturnToTheDialog) {
  click("Warn");
  step([&] {
    // Typing and other keys do nothing to an alert.
    h.windows.type("x");
    h.windows.press(parseKey("tab"));
    EXPECT_EQ(h.windows.topModal()->title, "Adobe Illustrator");
  });
  // Each parameter's act dismisses the alert from within the alert's loop, and the dismissal's
  // recorded how is compared below.
  step([&] { GetParam().act(h.windows); });
  step([&] { h.suite.endModal(outer.window); });
  outer.run();
  EXPECT_EQ(log, std::vector<std::string>{"alert 0"});
  const auto shown = h.events("alert shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text("window"), "Adobe Illustrator");
  EXPECT_EQ(shown[0].text("text"), "Careful now.");
  EXPECT_EQ(shown[0].text("icon"), "warning");
  EXPECT_EQ(shown[0].integer("clientWidth"), 496);
  const auto dismissed = h.events("alert dismissed");
  ASSERT_EQ(dismissed.size(), 1u);
  EXPECT_EQ(dismissed[0].text("how"), GetParam().how);
  // No key-down reaches outer: the x, the Tab and any Enter or Escape pressed here all went to the
  // alert.
  EXPECT_EQ(outer.only({HDI_EVENT_KEY_DOWN}), std::vector<Event>{})
      << "keys in the alert are the alert's";
}

// The name generator turns each label into the test name, so labels must stay valid gtest names
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, AlertDismissals,
    testing::Values(Dismissal{"ok", [](auto& ws) { ws.dismissAlert(); }, "ok"},
                    Dismissal{"click_ok", [](auto& ws) { ws.click(ws.target("OK")); }, "click"},
                    Dismissal{"click_place", [](auto& ws) { ws.click(ws.target("#2")); }, "click"},
                    Dismissal{"enter", [](auto& ws) { ws.press(parseKey("enter")); }, "enter"},
                    Dismissal{"escape", [](auto& ws) { ws.press(parseKey("escape")); }, "escape"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(ModalLoops, OkIsForAlertsOnly) {
  // With no alert up, dismissAlert throws; the second step then ends outer.
  step([&] { EXPECT_THROW(h.windows.dismissAlert(), host::windows::InputError); });
  step([&] { h.suite.endModal(outer.window); });
  outer.run();
}

TEST_F(ModalLoops, WhenTheInputRunsOutTheHostEscapesEachDialog) {
  click("Open");
  // Then the steps run out, inside the inner window: Escape to it, which it
  // does not handle, so the host closes it; then Escape to the outer one.
  outer.run();
  // Inner's loop still returns a code when the host closes it, which is logged as inner 0.
  EXPECT_EQ(log, (std::vector<std::string>{"inner 0"}));
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].text("window"), "Inner");
  EXPECT_EQ(answers[0].text("answer"), "Escape");
  EXPECT_EQ(answers[0].text("reason"), "the test ran out of steps");
  EXPECT_EQ(answers[1].text("window"), "Outer");
  const auto closed = h.events("window closed");
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[0].text("how"), "closed by the host");
  EXPECT_EQ(closed[0].text("reason"), "the test ran out of steps");
  EXPECT_EQ(closed[1].text("how"), "ended by the plug-in") << "the outer one handles Escape";
  // Inner saw only the host's Escape, with no control; it never got a Done click.
  EXPECT_EQ(inner.events, std::vector<Event>{keyDown(nullptr, HDI_KEY_ESCAPE)});
}

TEST_F(ModalLoops, AnAlertWithoutInputIsAnsweredOk) {
  // With no input source, the host answers an alert at once with OK and records the given reason.
  h.windows.setInput(nullptr, "nobody is there");
  EXPECT_EQ(h.suite.alert(h.plugin, "Adobe Illustrator", "Hello", HDI_ICON_WARNING), HDI_ERR_NONE);
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text("kind"), "alert");
  EXPECT_EQ(answers[0].text("answer"), "OK");
  EXPECT_EQ(answers[0].text("reason"), "nobody is there");
  EXPECT_EQ(h.events("alert dismissed")[0].text("how"), "host");
}

TEST_F(ModalLoops, UnloadingThePlugInDestroysItsWindows) {
  h.session.unload();
  // Unloading destroyed both fixture windows, so running outer's handle afterwards is refused as a
  // bad parameter.
  EXPECT_EQ(h.suite.runModal(outer.window), HDI_ERR_BAD_PARAMETER);
  const auto destroyed = h.events("window destroyed");
  ASSERT_EQ(destroyed.size(), 2u);
  EXPECT_EQ(destroyed[0].text("reason"), "plug-in unloaded");
}

}  // namespace
