/*
 * Exercises ModalDialog against the fake window system. whenShown queues the user's actions, and
 * the fake host runs them while the dialog's runModal is in progress. The window is created when
 * the dialog is constructed and shared by every copy of the handle. Only destroyWindow, the last
 * handle's destruction, or the kit's shutdown and pre-shutdown handling destroy it, and after that
 * every call stays local. Widgets join one dialog at most, and a host refusal leaves the widget or
 * dialog untouched. Results are read from the host's ordered timeline and window records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "abi/hdi_notifier_suite.h"
#include "counting_callback.hpp"
#include "dialog_fixture.hpp"
#include "field_dialog.hpp"
#include "hdi/core/button.hpp"
#include "hdi/core/label.hpp"
#include "hdi/core/menu_item.hpp"
#include "hdi/core/modal_dialog.hpp"
#include "hdi/core/plugin.hpp"
#include "hdi/core/text_field.hpp"

namespace {

using dialogs_test::DialogTest;
using dialogs_test::FieldDialogTest;
using hdi::core::Button;
using hdi::core::Label;
using hdi::core::ModalDialog;
using hdi::core::Point;
using hdi::core::Size;
using hdi::core::TextField;
using kit_test::CountingCallback;
using kit_test::KitTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAbout[] = "About Tolvenrade";
constexpr char kUpdate[] = "Update Tolvenrade";

TEST_F(DialogTest, ShowModalRunsTheHostsLoopAndReturnsWhenDismissed) {
  ModalDialog dialog(kAbout, Size(300, 264));
  Button ok(Point(185, 225), "OK", 95);
  // Dismissing from the click callback causes the endModal event, after which the host's loop ends
  // and showModal returns.
  ok.setClickCallback(CountingCallback([&] { dialog.dismiss(); }));
  dialog.addWidget(ok);
  whenShown([&] { windows().click(controlAt(kAbout, 0)); });
  dialog.showModal();
  EXPECT_THAT(host.timeline,
              ElementsAre("createWindow About Tolvenrade", "runModal About Tolvenrade",
                          "endModal About Tolvenrade", "runModal ended About Tolvenrade"));
  // Dismissal hides the window; it is not destroyed.
  EXPECT_FALSE(windows().window(window(kAbout)).visible);
}

TEST_F(DialogTest, DialogShownTwiceIsTheSameWindowWithTheSameWidgets) {
  ModalDialog dialog(kAbout, Size(300, 264));
  dialog.addWidget(Label(Point(20, 116), "Version 16.0.2", 260));
  dialog.addWidget(Button(Point(185, 225), "OK", 95));
  // The window can be looked up before any showing because construction already created it.
  const HdiWindowHandle shown = window(kAbout);
  const std::vector<kit_test::FakeControl> before = {control(controlAt(kAbout, 0)),
                                                     control(controlAt(kAbout, 1))};
  for (int i = 0; i < 2; ++i) {
    // Escape ends each showing; the controls must come back with the same text, place and style.
    whenShown([&] { windows().pressKey(HDI_KEY_ESCAPE); });
    dialog.showModal();
  }
  EXPECT_EQ(windows().window(shown).timesShown, 2);
  ASSERT_EQ(windows().window(shown).controls.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const kit_test::FakeControl& now = control(controlAt(kAbout, i));
    EXPECT_EQ(now.text(), before[i].text());
    EXPECT_EQ(now.x, before[i].x);
    EXPECT_EQ(now.y, before[i].y);
    EXPECT_EQ(now.style, before[i].style);
  }
  EXPECT_EQ(eventsStartingWith("createWindow").size(), 1u);
}

TEST_F(DialogTest, DismissWhileNotShownAndShowModalWhileShownDoNothing) {
  ModalDialog dialog(kAbout, Size(300, 264));
  // Dismissing a dialog that is not shown sends nothing to the host.
  dialog.dismiss();
  Button again(Point(20, 196), "Again", 155);
  again.setClickCallback(CountingCallback([&] { dialog.showModal(); }));
  dialog.addWidget(again);
  whenShown([&] {
    windows().click(controlAt(kAbout, 0));
    // The click calls showModal while the dialog is already shown, which must not start a second
    // loop; the Enter press is what ends the only showing.
    windows().pressKey(HDI_KEY_ENTER);
  });
  dialog.showModal();
  EXPECT_THAT(eventsStartingWith("runModal About"), ElementsAre("runModal About Tolvenrade"));
  EXPECT_THAT(eventsStartingWith("endModal"), ElementsAre("endModal About Tolvenrade"));
}

TEST_F(FieldDialogTest, AfterDestroyWindowNothingReachesTheHostAndTheWidgetsKeepTheirValues) {
  field.focus();
  whenShown([&] {
    windows().type('5');
    box.setState(hdi::core::CheckStateOff);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  const std::size_t hostEvents = host.timeline.size();
  // The first destroyWindow sends exactly one host event; every later call on the dialog or its
  // widgets must add nothing.
  dialog.destroyWindow();
  EXPECT_THAT(std::vector<std::string>(host.timeline.begin() + hostEvents, host.timeline.end()),
              ElementsAre("destroyWindow Update Tolvenrade"));

  dialog.destroyWindow();
  dialog.showModal();
  dialog.dismiss();
  field.focus();
  field.setText("9");
  EXPECT_FALSE(dialog.addWidget(Button(Point(0, 0), "late", 10)));
  EXPECT_EQ(host.timeline.size(), hostEvents + 1);
  // With no window the field keeps its text locally, and the dialog handle stays non-empty.
  EXPECT_EQ(field.text(), "9");
  EXPECT_EQ(box.state(), hdi::core::CheckStateOff);
  EXPECT_FALSE(dialog.isEmpty());
}

TEST_F(DialogTest, DestroyWindowOfAShownDialogEndsItsLoop) {
  ModalDialog dialog(kAbout, Size(300, 264));
  Button close(Point(185, 225), "OK", 95);
  close.setClickCallback(CountingCallback([&] { dialog.destroyWindow(); }));
  dialog.addWidget(close);
  const HdiControlHandle closeControl = controlAt(kAbout, 0);
  whenShown([&] {
    windows().click(closeControl);
    // The second click arrives after the window is gone and is logged as ignored input, and no
    // modal loop is left open.
    windows().click(closeControl);
  });
  dialog.showModal();
  EXPECT_THAT(eventsStartingWith("destroyWindow"), ElementsAre("destroyWindow About Tolvenrade"));
  EXPECT_THAT(eventsStartingWith("modal left open"), IsEmpty());
  EXPECT_THAT(eventsStartingWith("input ignored"), ElementsAre("input ignored: click"));
}

TEST_F(DialogTest, HandlesShareOneDialogAndTheTemporaryLeavesTheWindowAlone) {
  ModalDialog kept;
  EXPECT_TRUE(kept.isEmpty());
  // The temporary is destroyed after the assignment, but because kept now shares its dialog, the
  // window survives.
  kept = ModalDialog(kAbout, Size(300, 264));
  EXPECT_FALSE(kept.isEmpty());
  ModalDialog copy = kept;
  // The copy adds into the same window, which then holds one control.
  EXPECT_TRUE(copy.addWidget(Label(Point(20, 116), "Version 16.0.2", 260)));
  EXPECT_THAT(eventsStartingWith("destroyWindow"), IsEmpty());
  EXPECT_EQ(windows().window(window(kAbout)).controls.size(), 1u);
}

TEST_F(DialogTest, LastHandleGoneTakesTheWindowWithIt) {
  { const ModalDialog dialog(kAbout, Size(300, 264)); }
  EXPECT_THAT(eventsStartingWith("destroyWindow"), ElementsAre("destroyWindow About Tolvenrade"));
}

TEST_F(DialogTest, WidgetGoesIntoOneDialogOnly) {
  ModalDialog first(kAbout, Size(300, 264));
  ModalDialog second(kUpdate, Size(320, 150));
  const Label label(Point(20, 116), "Version 16.0.2", 260);
  EXPECT_TRUE(first.addWidget(label));
  // Once a widget is in a dialog, adding it again to that dialog or to another one fails; an empty
  // widget and an empty dialog also fail.
  EXPECT_FALSE(first.addWidget(label));
  EXPECT_FALSE(second.addWidget(label));
  EXPECT_FALSE(first.addWidget(Label()));
  EXPECT_FALSE(ModalDialog().addWidget(Label(Point(0, 0), "x", 10)));
}

TEST_F(DialogTest, WidgetTheHostRefusesStaysOutOfTheDialog) {
  ModalDialog dialog(kUpdate, Size(320, 150));
  const TextField field(Point(184, 74), "7", 40);
  host.failingCalls.insert("addControl");
  EXPECT_FALSE(dialog.addWidget(field));
  // The frame height changes from 20 to 23 only when the add succeeds, so a refused add leaves the
  // widget's frame as it was.
  EXPECT_DOUBLE_EQ(field.frame().size.height, 20);
  host.failingCalls.clear();
  EXPECT_TRUE(dialog.addWidget(field));
  EXPECT_DOUBLE_EQ(field.frame().size.height, 23);
}

TEST_F(DialogTest, WindowTheHostRefusesLeavesAnEmptyHandleOnWhichEverythingDoesNothing) {
  host.failingCalls.insert("createWindow");
  ModalDialog dialog(kAbout, Size(300, 264));
  EXPECT_TRUE(dialog.isEmpty());
  EXPECT_FALSE(dialog.addWidget(Label(Point(0, 0), "x", 10)));
  dialog.showModal();
  dialog.dismiss();
  dialog.destroyWindow();
  // With no window created, none of the later calls reaches the host.
  EXPECT_THAT(host.timeline, IsEmpty());
}

TEST_F(KitTest, DialogMadeBeforeTheStartIsEmpty) {
  const ModalDialog dialog(kAbout, Size(300, 264));
  EXPECT_TRUE(dialog.isEmpty());
  // Before the kit starts, no host window is made.
  EXPECT_TRUE(host.windows.windows.empty());
}

TEST_F(KitTest, PreShutdownDestroysTheWindowsOfTheKitsDialogsAfterTheCallback) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  ModalDialog about(kAbout, Size(300, 264));
  ModalDialog update(kUpdate, Size(320, 150));
  // The pre-shutdown callback destroys one window itself; the kit then destroys only the remaining
  // one, so "about" is destroyed once.
  preShutdownProbe.armed = [&] { about.destroyWindow(); };
  host.timeline.clear();

  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_SHUTDOWN), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline, ElementsAre("pre-shutdown callback", "destroyWindow About Tolvenrade",
                                         "destroyWindow Update Tolvenrade"));
  // After pre-shutdown the handle is still non-empty, but showing it starts no modal loop.
  update.showModal();
  EXPECT_FALSE(update.isEmpty());
  EXPECT_THAT(dialogs_test::eventsStartingWith(host.timeline, "runModal"), IsEmpty());
}

TEST_F(KitTest, ShutdownDestroysWindowsThatAreLeft) {
  registerProbesOnSetup();
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  const ModalDialog about(kAbout, Size(300, 264));
  host.timeline.clear();
  EXPECT_EQ(host.shutdown(), HDI_ERR_NONE);
  EXPECT_THAT(host.timeline,
              ElementsAre("shutdown callback", "destroyWindow About Tolvenrade", "teardownPlugin"));
}

TEST_F(KitTest, ExceptionOfAWidgetCallbackLeavesTheShowingAndEndsTheHostCall) {
  std::optional<ModalDialog> dialog;
  std::optional<hdi::core::MenuItem> item;
  bool afterShowing = false;
  // The setup hook returning true lets startup succeed with no probes registered.
  kit_test::hookLog().setup = [&](hdi::core::Plugin*) { return true; };
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  dialog.emplace(kAbout, Size(300, 264));
  Button failing(Point(20, 196), "Check for updates", 155);
  failing.setClickCallback(CountingCallback([] { throw std::runtime_error("callback failed"); }));
  dialog->addWidget(failing);
  item.emplace(hdi::core::HostMenuGroupAbout, "Tolvenrade...", CountingCallback([&] {
                 dialog->showModal();
                 afterShowing = true;
               }));
  // Sessions are queued directly on the fake host because KitTest lacks DialogTest's helpers.
  host.windows.sessions.push_back([&] {
    host.windows.click(host.windows.controlAt(host.windows.windowTitled(kAbout), 0));
    host.windows.click(host.windows.controlAt(host.windows.windowTitled(kAbout), 0));
  });

  EXPECT_EQ(host.choose("About Tolvenrade..."), HDI_ERR_NONE);
  // The throw escapes showModal, so the menu callback never reaches its next line, yet the host
  // call still ends with no error.
  EXPECT_FALSE(afterShowing);
  EXPECT_THAT(host.timeline,
              testing::IsSupersetOf({"endModal About Tolvenrade", "input ignored: click",
                                     "runModal ended About Tolvenrade"}));
  // The next showing starts clean.
  host.windows.sessions.push_back([&] { host.windows.pressKey(HDI_KEY_ESCAPE); });
  // A second choice shows the dialog again and this time returns normally, so the failure left no
  // modal state behind.
  EXPECT_EQ(host.choose("About Tolvenrade..."), HDI_ERR_NONE);
  EXPECT_TRUE(afterShowing);
}

}  // namespace
