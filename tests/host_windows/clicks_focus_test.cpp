// Clicks on controls, the keyboard focus, and how a showing ends.
#include <gtest/gtest.h>

#include <thread>

#include "window_fixture.hpp"

namespace {

using namespace wintest;

// Checks how the host's window layer delivers clicks, moves the keyboard focus and ends a modal
// showing. The harness offers the suite, the plug-in-facing API, and a windows object that acts as
// the user. The Clicks fixture builds one 300x120 window with a label, a check box, an edit field,
// a button and a second button lying outside the client area. click and close only queue steps in
// h.input.steps, which w.run takes inside the modal loop, so the queue is filled before run is
// called. Tests compare the events the window's handler recorded with the events the harness
// logged.
class Clicks : public testing::Test {
 protected:
  WindowHarness h;
  TestWindow w{h, "Choices", 300, 120};
  HdiControlHandle label = w.add(HDI_CONTROL_LABEL, 10, 5, 100, 14, "Options");
  HdiControlHandle box = w.add(HDI_CONTROL_CHECKBOX, 10, 20, 120, 20, "Check every");
  HdiControlHandle field = w.add(HDI_CONTROL_EDIT, 140, 20, 40, 23, "7");
  HdiControlHandle button = w.add(HDI_CONTROL_BUTTON, 10, 60, 80, 21, "Not Now");
  // Placed at x 310 with zero width in a 300-wide window, so it lies wholly outside the client
  // area.
  HdiControlHandle hidden = w.add(HDI_CONTROL_BUTTON, 310, 0, 0, 21, "");

  void click(HdiControlHandle control) {
    // The control is looked up when the step runs, not when it is queued, so the click sees the
    // window as it is at that moment.
    h.input.steps.push_back([this, control] { h.windows.click(*h.windows.findControl(control)); });
  }
  void close() {
    // Queued after the other steps so the loop ends once they have run.
    h.input.steps.push_back([this] { h.suite.endModal(w.window); });
  }
};

// A check box state before a click and the state it must hold afterwards.
struct Flip {
  std::int32_t before;
  std::int32_t after;
};

class CheckBoxClicks : public Clicks, public testing::WithParamInterface<Flip> {};

TEST_P(CheckBoxClicks, FlipTheStateBeforeTheClickArrives) {
  h.suite.setControlState(box, GetParam().before);
  // -99 is not a check state, so a click event that never arrives shows up as a mismatch.
  std::int32_t seen = -99;
  w.onEvent = [&](const HdiWindowEvent& e) {
    // Reading the state inside the click handler proves that the flip happened before the event
    // was delivered.
    if (e.type == HDI_EVENT_CLICKED) seen = w.state(box);
    return false;
  };
  click(box);
  close();
  w.run();
  EXPECT_EQ(seen, GetParam().after);
  EXPECT_EQ(w.state(box), GetParam().after);
  EXPECT_EQ(w.only({HDI_EVENT_CLICKED}), std::vector<Event>{clicked(box)});
}

// In these cases a click only ever yields on or off: on and off swap, and mixed becomes on.
INSTANTIATE_TEST_SUITE_P(States, CheckBoxClicks,
                         testing::Values(Flip{HDI_CHECK_ON, HDI_CHECK_OFF},
                                         Flip{HDI_CHECK_OFF, HDI_CHECK_ON},
                                         Flip{HDI_CHECK_MIXED, HDI_CHECK_ON}));

TEST_F(Clicks, AClickMovesTheFocusAndTheLoserHearsItFirst) {
  ASSERT_EQ(h.suite.setFocus(field), HDI_ERR_NONE);
  click(button);
  close();
  w.run();
  // The field's focus loss is reported before the button's click, and closing the window takes the
  // focus from the button, which is reported last.
  EXPECT_EQ(w.events, (std::vector<Event>{focusLost(field), clicked(button), focusLost(button)}));
  EXPECT_EQ(h.windows.focus(), nullptr) << "the closed window gave the focus to the main window";
  const auto moves = h.events("focus changed");
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().text("to"), "main window");
}

TEST_F(Clicks, TheFocusCanGoBackToTheMainWindowFromAnEvent) {
  w.onEvent = [&](const HdiWindowEvent& e) {
    // Handing the focus to the main window from inside a focus-loss event is allowed while the
    // loop runs.
    if (e.type == HDI_EVENT_FOCUS_LOST && e.control == field) h.suite.focusMainWindow();
    return false;
  };
  click(field);
  click(box);  // the field's loss hands the focus to the main window
  close();
  w.run();
  // Even so, the box is reported losing the focus before its click is reported, and at the end
  // nothing in the window holds the focus.
  EXPECT_EQ(w.events, (std::vector<Event>{focusLost(field), focusLost(box), clicked(box)}));
  EXPECT_EQ(h.windows.focus(), nullptr);
}

TEST_F(Clicks, DisabledControlsTakeNoClicksAndNoFocus) {
  h.suite.setControlStyle(box, HDI_STYLE_DISABLED);
  h.suite.setControlStyle(button, HDI_STYLE_DISABLED);
  h.suite.setControlState(box, HDI_CHECK_ON);
  EXPECT_EQ(h.suite.setFocus(button), HDI_ERR_REFUSED);
  click(box);
  click(button);
  click(label);
  close();
  w.run();
  EXPECT_TRUE(w.events.empty());
  EXPECT_EQ(w.state(box), HDI_CHECK_ON);
  EXPECT_EQ(h.windows.focus(), nullptr);
  // Each of the three clicks is still logged as delivered input, with the reason it was ignored:
  // the box and the button as disabled, and the label because labels take no clicks.
  const auto inputs = h.events("input delivered");
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].text("ignored"), "disabled");
  EXPECT_EQ(inputs[2].text("ignored"), "takes no clicks");
  EXPECT_EQ(h.suite.setFocus(label), HDI_ERR_REFUSED);
}

TEST_F(Clicks, NothingOutsideTheClientAreaCanBeClicked) {
  h.input.steps.push_back([&] {
    // A click outside the client area throws instead of being ignored. The expectation sits inside
    // the step because the throw happens within the loop.
    EXPECT_THROW(h.windows.click(*h.windows.findControl(hidden)), host::windows::InputError);
  });
  close();
  w.run();
  EXPECT_TRUE(w.events.empty());
}

// endModal only marks the loop to stop. The handler runs on after the call, so the label change
// lands, and the loop ends before it takes the next queued step.
TEST_F(Clicks, EndModalTakesEffectWhenTheEventReturns) {
  w.onEvent = [&](const HdiWindowEvent& e) {
    if (e.type == HDI_EVENT_CLICKED) {
      h.suite.endModal(w.window);
      h.suite.setControlText(label, "still here");
    }
    return false;
  };
  click(button);
  click(box);  // never happens
  EXPECT_EQ(w.run(), HDI_ERR_NONE);
  // Steps are removed as they run, so the unused second click is still in the queue.
  EXPECT_EQ(h.input.steps.size(), 1u);
  EXPECT_EQ(w.text(label), "still here");
  const auto closed = h.events("window closed");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].text("how"), "ended by the plug-in");
  EXPECT_EQ(closed[0].text("mainWindow"), "enabled");
  // The window can be shown again.
  close();
  EXPECT_EQ(w.run(), HDI_ERR_NONE);
}

TEST_F(Clicks, FocusLossOutsideTheModalLoopIsNotReported) {
  // Outside run no focus-loss events are reported, though the suite still accepts the focus moves.
  EXPECT_EQ(h.suite.setFocus(field), HDI_ERR_NONE);
  EXPECT_EQ(h.suite.setFocus(button), HDI_ERR_NONE);
  EXPECT_EQ(h.suite.focusMainWindow(), HDI_ERR_NONE);
  EXPECT_TRUE(w.events.empty());
}

TEST_F(Clicks, DestroyingTheWindowFromItsEventEndsTheLoop) {
  // Destroying the window from its own click handler still lets run return normally. Afterwards
  // every call refuses the handle, and the button's focus loss is not reported.
  w.onEvent = [&](const HdiWindowEvent& e) {
    if (e.type == HDI_EVENT_CLICKED) h.suite.destroyWindow(w.window);
    return false;
  };
  click(field);
  click(button);
  click(box);  // never happens
  EXPECT_EQ(w.run(), HDI_ERR_NONE);
  EXPECT_EQ(w.text(field), "<invalid>");
  EXPECT_EQ(h.suite.runModal(w.window), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(h.suite.endModal(w.window), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(h.windows.focus(), nullptr);
  const auto closed = h.events("window closed");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].text("how"), "destroyed");
  EXPECT_EQ(w.only({HDI_EVENT_FOCUS_LOST}), std::vector<Event>{focusLost(field)})
      << "a destroyed window hears nothing more";
}

// A window that was never shown is destroyed by the call itself. Its handle is refused at once,
// and the focus it held is cleared.
TEST_F(Clicks, AHiddenWindowIsDestroyedAtOnce) {
  ASSERT_EQ(h.suite.setFocus(field), HDI_ERR_NONE);
  EXPECT_EQ(h.suite.destroyWindow(w.window), HDI_ERR_NONE);
  EXPECT_EQ(h.suite.setControlText(label, "x"), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(h.suite.destroyWindow(w.window), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(h.windows.focus(), nullptr);
  EXPECT_EQ(h.events("window destroyed").size(), 1u);
}

TEST_F(Clicks, AShownWindowCannotBeShownAgainInsideItsLoop) {
  HdiErr again = HDI_ERR_NONE;
  // Calling run on the window while its own loop is running is refused, and the outer showing
  // carries on to its close.
  h.input.steps.push_back([&] { again = w.run(); });
  close();
  w.run();
  EXPECT_EQ(again, HDI_ERR_REFUSED);
}

TEST_F(Clicks, TheSuiteRefusesWhatIsWrong) {
  const auto& s = h.suite;
  HdiWindowHandle other = nullptr;
  int notAPlugin = 0;
  // An address that is not a plug-in reference is refused, as are a null title and a negative
  // width.
  EXPECT_EQ(s.createWindow(reinterpret_cast<HdiPluginRef>(&notAPlugin), "x", 10, 10, nullptr,
                           nullptr, &other),
            HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.createWindow(h.plugin, nullptr, 10, 10, nullptr, nullptr, &other),
            HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.createWindow(h.plugin, "x", -1, 10, nullptr, nullptr, &other), HDI_ERR_BAD_PARAMETER);
  HdiControlHandle c = nullptr;
  // A control kind, a style bit and a check state that the suite does not accept are each refused
  // on their own.
  const HdiControlSpec badKind{9, 0, 0, 10, 10, "x", 0, 0};
  const HdiControlSpec badStyle{HDI_CONTROL_LABEL, 0, 0, 10, 10, "x", 0x100, 0};
  const HdiControlSpec badState{HDI_CONTROL_CHECKBOX, 0, 0, 10, 10, "x", 0, 2};
  for (const auto* spec : {&badKind, &badStyle, &badState})
    EXPECT_EQ(s.addControl(w.window, spec, &c), HDI_ERR_BAD_PARAMETER);
  // State, selection and image calls are refused on a button, and a check box refuses a state
  // value of 5.
  EXPECT_EQ(s.setControlState(button, HDI_CHECK_ON), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.setControlState(box, 5), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.selectAllText(button), HDI_ERR_BAD_PARAMETER);
  const std::uint8_t pixel[3] = {1, 2, 3};
  EXPECT_EQ(s.setControlImage(button, pixel, 1, 1, 3), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.setControlText(field, nullptr), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.alert(h.plugin, "Adobe Illustrator", "text", 7), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(s.setFocus(nullptr), HDI_ERR_BAD_PARAMETER);
  // endModal on a window that is not showing succeeds and does nothing.
  EXPECT_EQ(s.endModal(w.window), HDI_ERR_NONE) << "a hidden window: nothing happens";
}

TEST_F(Clicks, SuiteCallsFromAnotherThreadAreRefused) {
  HdiErr err = HDI_ERR_NONE;
  // join makes the worker's result visible before it is read; a suite call from another thread is
  // refused.
  std::thread([&] { err = h.suite.setControlText(label, "x"); }).join();
  EXPECT_EQ(err, HDI_ERR_WRONG_THREAD);
}

}  // namespace
