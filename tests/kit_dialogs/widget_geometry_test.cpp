/*
 * Checks how widgets added to a ModalDialog report their geometry and style, compared with the
 * controls the fake host records through the DialogTest fixture. The kit keeps the given doubles
 * in the frame. The host control gets each value rounded half away from zero and then a per-kind
 * offset: a label moves one pixel right, a checkbox three pixels up, and a field or button grows
 * two pixels wider. Further tests cover the hidden window the dialog makes, Rect corners, heights
 * changed before or after adding, and style settings made on either side of addWidget.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "dialog_fixture.hpp"
#include "hdi/core/button.hpp"
#include "hdi/core/checkbox.hpp"
#include "hdi/core/label.hpp"
#include "hdi/core/modal_dialog.hpp"
#include "hdi/core/text_field.hpp"
#include "row_name.hpp"

namespace {

using dialogs_test::DialogTest;
using hdi::core::Button;
using hdi::core::Checkbox;
using hdi::core::ImageSet;
using hdi::core::Label;
using hdi::core::ModalDialog;
using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;
using hdi::core::TextField;
using hdi::core::Widget;

// Cases print as their label.
template <class Case>
requires requires(const Case& c) {
  c.label;
}
// The requires clause admits only types with a label member, so this overload serves just the case
// structs here. Argument-dependent lookup finds it in this same namespace when gtest prints a
// parameter.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

// Every dialog here uses this title, and the fixture finds the window and its controls by it, as
// in controlAt(kTitle, 0).
constexpr char kTitle[] = "Update Tolvenrade";

// Expected frame in the kit's double coordinates.
struct Box {
  double x, y, width, height;
};

// Expected host control: its kind constant and its integer rectangle after rounding and offset.
struct Pixels {
  int32_t kind, x, y, width, height;
};

struct GeometryCase {
  const char* label;
  // Called inside the test body, so each run adds a freshly built widget to its own dialog.
  std::function<Widget()> make;
  Box frame;  // as the kit reports it once the widget is in a modal dialog
  // What the fake host holds for the dialog's first control.
  Pixels drawn;
};

class WidgetGeometry : public DialogTest, public testing::WithParamInterface<GeometryCase> {};

TEST_P(WidgetGeometry, FrameIsTheGivenOneWhileTheHostGetsRoundedPixelsWithTheDrawingOffsets) {
  const GeometryCase& c = GetParam();
  ModalDialog dialog(kTitle, Size(320, 150));
  const Widget widget = c.make();
  // The controlAt(kTitle, 0) lookup below only makes sense if the widget was added, so a failed
  // add stops the test here.
  ASSERT_TRUE(dialog.addWidget(widget));

  // The frame is read after adding, because a field reports height 23 inside a dialog and 20
  // outside one.
  const Rect frame = widget.frame();
  EXPECT_DOUBLE_EQ(frame.origin.x, c.frame.x);
  EXPECT_DOUBLE_EQ(frame.origin.y, c.frame.y);
  EXPECT_DOUBLE_EQ(frame.size.width, c.frame.width);
  EXPECT_DOUBLE_EQ(frame.size.height, c.frame.height);

  const kit_test::FakeControl& drawn = control(controlAt(kTitle, 0));
  EXPECT_EQ(drawn.kind, c.drawn.kind);
  EXPECT_EQ(drawn.x, c.drawn.x);
  EXPECT_EQ(drawn.y, c.drawn.y);
  EXPECT_EQ(drawn.width, c.drawn.width);
  EXPECT_EQ(drawn.height, c.drawn.height);
}

// Worked rounding: in HalvesAwayFromZero, 2.5 becomes 3, -2.5 becomes -3, and width 9.5 becomes 10
// and then 12 after the button's +2. In RoundedBeforeTheOffset, x -0.5 rounds to -1 and the
// label's +1 gives 0, and width 10.4 becomes 10. A zero-width button still reaches the host two
// pixels wide, and an image label gets no offset at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WidgetGeometry,
    testing::Values(GeometryCase{"LabelOnePixelRight",
                                 [] { return Label(Point(228, 76), "days", 36); },
                                 {228, 76, 36, 14},
                                 {HDI_CONTROL_LABEL, 229, 76, 36, 14}},
                    GeometryCase{"CheckboxThreePixelsUp",
                                 [] {
                                   return Checkbox(Point(20, 76), "Check", 165,
                                                   hdi::core::CheckStateOn);
                                 },
                                 {20, 76, 165, 20},
                                 {HDI_CONTROL_CHECKBOX, 20, 73, 165, 20}},
                    GeometryCase{"FieldTwoWiderAndRaisedToTwentyThree",
                                 [] { return TextField(Point(184, 74), "7", 40); },
                                 {184, 74, 40, 23},
                                 {HDI_CONTROL_EDIT, 184, 74, 42, 23}},
                    GeometryCase{"ButtonTwoWider",
                                 [] { return Button(Point(20, 108), "Not Now", 135); },
                                 {20, 108, 135, 21},
                                 {HDI_CONTROL_BUTTON, 20, 108, 137, 21}},
                    GeometryCase{"HiddenButtonOfNoWidth",
                                 [] { return Button(Point(310, 0), "", 0); },
                                 {310, 0, 0, 21},
                                 {HDI_CONTROL_BUTTON, 310, 0, 2, 21}},
                    GeometryCase{"ImageLabelExactlyItsRect",
                                 [] { return Label(Rect(0, 0, 300, 104), ImageSet(0, 0, 0)); },
                                 {0, 0, 300, 104},
                                 {HDI_CONTROL_IMAGE, 0, 0, 300, 104}},
                    GeometryCase{"HalvesAwayFromZero",
                                 [] { return Button(Point(2.5, -2.5), "b", 9.5); },
                                 {2.5, -2.5, 9.5, 21},
                                 {HDI_CONTROL_BUTTON, 3, -3, 12, 21}},
                    GeometryCase{"RoundedBeforeTheOffset",
                                 [] { return Label(Point(-0.5, 1.49), "l", 10.4); },
                                 {-0.5, 1.49, 10.4, 14},
                                 {HDI_CONTROL_LABEL, 0, 1, 10, 14}}),
    test_common::RowName());

// 320.5 rounds to 321 and 149.5 to 150. The window starts hidden and no runModal event is logged,
// so building the dialog does not show or run it.
TEST_F(DialogTest, WindowIsCreatedHiddenWithTheTitleAndTheRoundedClientSize) {
  const ModalDialog dialog(kTitle, Size(320.5, 149.5));
  // A non-empty dialog is one that holds a host window, which the lookup on the next line relies
  // on.
  ASSERT_FALSE(dialog.isEmpty());
  const kit_test::FakeWindow& made = windows().window(window(kTitle));
  EXPECT_EQ(made.width, 321);
  EXPECT_EQ(made.height, 150);
  EXPECT_FALSE(made.visible);
  EXPECT_EQ(eventsStartingWith("runModal"), std::vector<std::string>{});
}

// The frame's right edge is 184 + 40 = 224, not the drawn 184 + 42. A label placed four units past
// it at 228 is drawn at 229, so layout done with frames stays in kit coordinates.
TEST_F(DialogTest, FrameOfTheFieldGivesTheRightEdgeForTheNextLabel) {
  ModalDialog dialog(kTitle, Size(320, 150));
  const TextField field(Point(184, 74), "7", 40);
  dialog.addWidget(field);
  const Point corner = field.frame().topRight();
  EXPECT_DOUBLE_EQ(corner.x, 224);
  EXPECT_DOUBLE_EQ(corner.y, 74);
  dialog.addWidget(Label(Point(corner.x + 4, 76), "days", 36));
  EXPECT_EQ(control(controlAt(kTitle, 1)).x, 229);
}

// 20 + 155 = 175 on the right, and 196 + 21 = 217 at the bottom.
TEST_F(DialogTest, RectCornersFollowOriginAndSize) {
  const Rect r(20, 196, 155, 21);
  EXPECT_DOUBLE_EQ(r.topLeft().x, 20);
  EXPECT_DOUBLE_EQ(r.topLeft().y, 196);
  EXPECT_DOUBLE_EQ(r.topRight().x, 175);
  EXPECT_DOUBLE_EQ(r.bottomLeft().y, 217);
  EXPECT_DOUBLE_EQ(r.bottomRight().x, 175);
  EXPECT_DOUBLE_EQ(r.bottomRight().y, 217);
}

// Outside a dialog, a field keeps height 20; the same field added to a dialog reports 23.
TEST_F(DialogTest, FieldOutsideADialogKeepsTheKitsHeight) {
  const TextField field(Point(184, 74), "7", 40);
  EXPECT_DOUBLE_EQ(field.frame().size.height, 20);
}

// Both orders reach the host. A height of 36 set before adding arrives as 36. A height of 30.5 set
// after adding arrives rounded to 31, with the label's x offset still applied (20 to 21).
TEST_F(DialogTest, HeightSetBeforeOrAfterAddingReachesTheHost) {
  ModalDialog dialog(kTitle, Size(320, 150));
  Label before(Point(20, 20), "An update to Tolvenrade plugin is available.", 270);
  before.setHeight(36);
  dialog.addWidget(before);
  Label after(Point(20, 116), "Version 16.0.2", 260);
  dialog.addWidget(after);
  after.setHeight(30.5);

  EXPECT_DOUBLE_EQ(before.frame().size.height, 36);
  EXPECT_EQ(control(controlAt(kTitle, 0)).height, 36);
  EXPECT_DOUBLE_EQ(after.frame().size.height, 30.5);
  const kit_test::FakeControl& drawn = control(controlAt(kTitle, 1));
  EXPECT_EQ(drawn.height, 31);
  EXPECT_EQ(drawn.x, 21);
}

struct StyleCase {
  const char* label;
  // Makes a widget and adds it, with the setting made before adding or after.
  std::function<void(ModalDialog&, bool settingFirst)> add;
  // Expected style flags on the host control.
  int32_t style;
};

// W is given explicitly at each use because a lambda cannot deduce it. Once W is fixed, the
// captureless lambdas convert to the plain function pointer this takes.
template <class W>
std::function<void(ModalDialog&, bool)> adding(W (*make)(), void (*set)(W&)) {
  return [make, set](ModalDialog& dialog, bool settingFirst) {
    W widget = make();
    if (settingFirst) set(widget);
    dialog.addWidget(widget);
    if (!settingFirst) set(widget);
  };
}

class WidgetStyle : public DialogTest, public testing::WithParamInterface<StyleCase> {};

// The first call applies the setting before adding and becomes control 0. The second applies it
// after adding and becomes control 1. Both controls must carry the same flags.
TEST_P(WidgetStyle, SettingHoldsWhetherMadeBeforeOrAfterAdding) {
  const StyleCase& c = GetParam();
  ModalDialog dialog(kTitle, Size(320, 150));
  c.add(dialog, true);
  c.add(dialog, false);
  EXPECT_EQ(control(controlAt(kTitle, 0)).style, c.style);
  EXPECT_EQ(control(controlAt(kTitle, 1)).style, c.style);
}

// Plain functions rather than lambdas, so they pass as the W (*)() that adding expects.
Label textLabel() {
  return Label(Point(20, 20), "text", 100);
}
Button button() {
  return Button(Point(20, 108), "OK", 95);
}
TextField field() {
  return TextField(Point(184, 74), "7", 40);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WidgetStyle,
    testing::Values(
        StyleCase{"Bold", adding<Label>(textLabel, [](Label& w) { w.setBold(true); }),
                  HDI_STYLE_BOLD},
        StyleCase{"Plain", adding<Label>(textLabel, [](Label& w) { w.setBold(false); }), 0},
        StyleCase{
            "Centred",
            adding<TextField>(field,
                              [](TextField& w) { w.setTextAlignment(hdi::core::TextAlignCenter); }),
            HDI_STYLE_CENTERED},
        StyleCase{"Disabled", adding<TextField>(field, [](TextField& w) { w.setEnabled(false); }),
                  HDI_STYLE_DISABLED},
        StyleCase{"ReEnabled",
                  adding<TextField>(field,
                                    [](TextField& w) {
                                      // Disabling and then re-enabling must clear the flag,
                                      // leaving style 0.
                                      w.setEnabled(false);
                                      w.setEnabled(true);
                                    }),
                  0},
        StyleCase{
            "DefaultButton",
            adding<Button>(button, [](Button& w) { w.setRole(hdi::core::ButtonRoleDefault); }),
            HDI_STYLE_DEFAULT_BUTTON},
        StyleCase{"CancelButton",
                  adding<Button>(button, [](Button& w) { w.setRole(hdi::core::ButtonRoleCancel); }),
                  HDI_STYLE_CANCEL_BUTTON},
        StyleCase{"NormalButton",
                  adding<Button>(button,
                                 [](Button& w) {
                                   // Switching back to the normal role must drop the
                                   // default-button flag, leaving style 0.
                                   w.setRole(hdi::core::ButtonRoleDefault);
                                   w.setRole(hdi::core::ButtonRoleNormal);
                                 }),
                  0}),
    test_common::RowName());

}  // namespace
