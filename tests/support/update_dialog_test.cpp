// The update dialog: its widgets as the host gets them, the check box, the
// rules for typing into the frequency field, and the dialog keys.
#include <algorithm>
#include <functional>

#include "row_name.hpp"
#include "support_fixture.hpp"

namespace support_test {
namespace {

// The check day written to the preferences. The saved due dates in these tests fall one week after
// it.
constexpr char kToday[] = "2017-12-28";
// Shown when the box is switched off. Switching it back on shows nothing.
constexpr char kDisableWarning[] =
    "Are you sure you want to disable this? Update checks to this version of Tolvenrade are "
    "recommended at least every 7 days.";

// One widget as the fake host records it: kind, frame, text, style bits, and check state.
struct Expected {
  int32_t kind;
  int32_t x, y, width, height;
  const char* text;
  int32_t style;
  int32_t state;
};

// Geometry as the host draws it: a label one pixel right of its point, a check box three
// pixels above it, fields and buttons two pixels wider.
const Expected kLayout[] = {
    {HDI_CONTROL_LABEL, 21, 20, 270, 36, "An update to Tolvenrade plugin is available.",
     HDI_STYLE_BOLD, 0},
    {HDI_CONTROL_CHECKBOX, 20, 73, 165, 20, "Check for updates every", 0, HDI_CHECK_OFF},
    {HDI_CONTROL_EDIT, 184, 74, 42, 23, "7", HDI_STYLE_CENTERED | HDI_STYLE_DISABLED, 0},
    {HDI_CONTROL_LABEL, 229, 76, 36, 14, "days", 0, 0},
    {HDI_CONTROL_BUTTON, 20, 108, 137, 21, "Not Now", HDI_STYLE_CANCEL_BUTTON, 0},
    {HDI_CONTROL_BUTTON, 165, 108, 137, 21, "Get Update", HDI_STYLE_DEFAULT_BUTTON, 0},
};

// Shows the update dialog through a real automatic check, so each test acts inside whenShown
// before the dialog closes.
class UpdateDialog : public SupportTest {
 protected:
  // An automatic check at post-startup whose answer is newer shows the dialog.
  void showAutomatically(const char* autoCheck = "true") {
    // An answer newer than the current version is what makes the dialog show.
    server.answer("16.03");
    server.connect(host, folder.path());
    writeBytes(prefsFile(), prefsFileText(0, autoCheck, kToday, "7"));
    startFully();
    ASSERT_TRUE(host.mainQueue.waitIdle());
    // The dialog must have been shown exactly once before a test inspects anything.
    ASSERT_EQ(timesShown(kUpdateTitle), 1);
  }
  // The order of kLayout gives the indices: the box is widget 1 and the field is widget 2.
  HdiControlHandle field() { return windows().controlAt(shownWindow(), 2); }
  HdiControlHandle box() { return windows().controlAt(shownWindow(), 1); }

  UpdateServer server;
};

// The dialog is built at startup even with automatic checks stored as false, and it is never
// shown. Its box starts unchecked and its field starts disabled.
TEST_F(UpdateDialog, IsBuiltAtPostStartupWithSixWidgetsInOrder) {
  writeBytes(prefsFile(), prefsFileText(0, "false", kToday, "7"));
  startFully();

  const HdiWindowHandle dialog = windows().windowTitled(kUpdateTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(windows().window(dialog).width, 320);
  EXPECT_EQ(windows().window(dialog).height, 150);
  EXPECT_EQ(windows().window(dialog).timesShown, 0);
  // The widget count must match before the loop indexes both sides.
  ASSERT_EQ(windows().window(dialog).controls.size(), std::size(kLayout));
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    const kit_test::FakeControl& c = control(dialog, i);
    const Expected& e = kLayout[i];
    // Names the widget being compared in any failure message.
    SCOPED_TRACE(e.text);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    EXPECT_EQ(c.width, e.width);
    EXPECT_EQ(c.height, e.height);
    EXPECT_EQ(c.text(), e.text);
    EXPECT_EQ(c.style, e.style);
    EXPECT_EQ(c.state, e.state);
  }
}

// The box starts checked, since showAutomatically stores true. Three clicks switch it off, on, and
// off again, so exactly two warnings appear.
TEST_F(UpdateDialog, TheCheckBoxSwitchesTheFieldAndWarnsOnlyWhenSwitchedOff) {
  // What the dialog looked like while each warning was up.
  struct AtAlert {
    int32_t boxState;
    bool fieldEnabled;
    HdiControlHandle focus;
  };
  std::vector<AtAlert> atAlert;
  // Runs while each alert is open. The box is already off, the field is disabled, and nothing has
  // focus.
  windows().duringAlert = [&](const kit_test::FakeAlert&) {
    const HdiWindowHandle dialog = windows().windowTitled(kUpdateTitle);
    atAlert.push_back({control(dialog, 1).state, control(dialog, 2).enabled(), windows().focus});
  };
  std::vector<std::string> steps;
  whenShown([&] {
    EXPECT_EQ(windows().focus, field());
    windows().click(box());
    EXPECT_EQ(windows().control(box()).state, HDI_CHECK_OFF);
    EXPECT_FALSE(windows().control(field()).enabled());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{kDisableWarning});

    // Switching back on re-enables the field and returns focus to it, with no new alert.
    windows().click(box());
    EXPECT_EQ(windows().control(box()).state, HDI_CHECK_ON);
    EXPECT_TRUE(windows().control(field()).enabled());
    EXPECT_EQ(windows().focus, field());
    EXPECT_EQ(alertTexts().size(), 1u);

    windows().click(box());
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  showAutomatically();

  ASSERT_EQ(atAlert.size(), 2u);
  // Both alerts must see the same state, so the box and the field change before the alert is
  // raised.
  for (const AtAlert& seen : atAlert) {
    EXPECT_EQ(seen.boxState, HDI_CHECK_OFF);
    EXPECT_FALSE(seen.fieldEnabled);
    EXPECT_EQ(seen.focus, nullptr);
  }
  // Closed by Escape: what the last click gave is what the next check saves.
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "false", "2018-01-04", "7"));
}

// A name for the row, an edit made in the focused field, and the text the field must show
// afterwards.
struct EditCase {
  const char* name;
  std::function<void(kit_test::FakeWindowSystem&, HdiControlHandle)> edit;
  const char* shown;
};

class FrequencyField : public UpdateDialog, public ::testing::WithParamInterface<EditCase> {};

// Each edit is judged when it happens. Typing a rejected letter afterwards must restore exactly
// what the edit left, proving that text was accepted.
TEST_P(FrequencyField, JudgesEachEditByTheKeyThatMadeIt) {
  std::string afterEdit;
  std::string afterLetter;
  whenShown([&] {
    ASSERT_EQ(windows().focus, field());
    ASSERT_EQ(windows().control(field()).text(), "7");
    // The edits start with the caret after the 7, where a click into the field puts it.
    windows().placeCaret(field(), std::string::npos);
    GetParam().edit(windows(), field());
    afterEdit = windows().control(field()).text();
    // A rejected edit brings back the last accepted text.
    windows().type("x");
    afterLetter = windows().control(field()).text();
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  showAutomatically();
  EXPECT_EQ(afterEdit, GetParam().shown);
  EXPECT_EQ(afterLetter, GetParam().shown);
}

// The field handle is unused, and the key goes to whatever has focus.
void typeKey(kit_test::FakeWindowSystem& w, HdiControlHandle, uint32_t c) {
  w.type(c);
}

// Appended digits are accepted, and after Tab the typed 1 and 4 replace the 7. Letters, space,
// minus, Backspace, Delete, pastes, and menu edits are all rejected and bring back 7. Ctrl+X
// copies the 7 but leaves it. Ctrl+Z keeps 75. Ctrl+Backspace (127) empties the field, and the
// empty text then counts as accepted. The full-width digit is kept, unlike the accented letter.
INSTANTIATE_TEST_SUITE_P(
    Edits, FrequencyField,
    ::testing::Values(EditCase{"Digit", [](auto& w, auto f) { typeKey(w, f, '5'); }, "75"},
                      EditCase{"DigitsOverSelection",
                               [](auto& w, auto f) {
                                 w.pressKey(HDI_KEY_TAB);
                                 typeKey(w, f, '1');
                                 typeKey(w, f, '4');
                               },
                               "14"},
                      EditCase{"Letter", [](auto& w, auto f) { typeKey(w, f, 'a'); }, "7"},
                      EditCase{"Space", [](auto& w, auto f) { typeKey(w, f, ' '); }, "7"},
                      EditCase{"Minus", [](auto& w, auto f) { typeKey(w, f, '-'); }, "7"},
                      EditCase{"Backspace", [](auto& w, auto f) { typeKey(w, f, 8); }, "7"},
                      EditCase{"CtrlV",
                               [](auto& w, auto f) {
                                 w.clipboard = "3";
                                 typeKey(w, f, 22);
                               },
                               "7"},
                      EditCase{"CtrlX",
                               [](auto& w, auto f) {
                                 w.pressKey(HDI_KEY_TAB);
                                 typeKey(w, f, 24);
                                 EXPECT_EQ(w.clipboard, "7");
                               },
                               "7"},
                      EditCase{"CtrlZ",
                               [](auto& w, auto f) {
                                 typeKey(w, f, '5');
                                 typeKey(w, f, 26);
                               },
                               "75"},
                      EditCase{"DeleteKey",
                               [](auto& w, auto f) {
                                 w.placeCaret(f, 0);
                                 w.pressKey(HDI_KEY_DELETE);
                               },
                               "7"},
                      EditCase{"PasteFromMenu", [](auto& w, auto) { w.editByMenu("30"); }, "7"},
                      EditCase{"CtrlBackspace", [](auto& w, auto f) { typeKey(w, f, 127); }, ""},
                      EditCase{"FullWidthDigit", [](auto& w, auto f) { typeKey(w, f, 0xFF15); },
                               "7\xEF\xBC\x95"},
                      EditCase{"AccentedLetter", [](auto& w, auto f) { typeKey(w, f, 0xE9); }, "7"},
                      EditCase{"BackspaceAtTheStartThenDelete",
                               [](auto& w, auto f) {
                                 w.placeCaret(f, 0);
                                 typeKey(w, f, 8);
                                 w.editByMenu("9");
                               },
                               "7"}),
    test_common::RowName());

// Runs once with Enter and once with Escape.
class DialogKey : public UpdateDialog, public ::testing::WithParamInterface<int32_t> {};

// The typed 3 makes the field 73, and the box click turns automatic checks off before the key is
// pressed.
TEST_P(DialogKey, ClosesWithoutAnyButtonHandler) {
  whenShown([&] {
    windows().type("3");
    windows().click(box());  // focus on the box, automatic checks off
    windows().pressKey(GetParam());
  });
  showAutomatically();

  // Either key closes the dialog, and no URL is opened.
  EXPECT_EQ(shownWindow(), nullptr);
  EXPECT_TRUE(host.openedUrls.empty());
  // No timeline entry shows the modal still open after the key.
  EXPECT_EQ(
      std::count(host.timeline.begin(), host.timeline.end(), "modal left open Update Tolvenrade"),
      0);
  // One save only, by the check itself: no button's four or two. The typed 73 stays in the
  // field alone; the stored frequency is still 7.
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "false", "2018-01-04", "7"));
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKey, ::testing::Values(HDI_KEY_ENTER, HDI_KEY_ESCAPE));

}  // namespace
}  // namespace support_test
