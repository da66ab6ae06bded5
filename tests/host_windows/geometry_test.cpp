// Where windows go on the screen, and the size of alerts.
#include <gtest/gtest.h>

#include "host/windows/alert_layout.hpp"
#include "host/windows/screen.hpp"
#include "host/windows/text_metrics.hpp"
#include "window_fixture.hpp"

namespace {

using host::windows::centredFrame;
using host::windows::Rect;
using host::windows::Screen;

// Checks screen geometry in four parts. centredFrame centres a window's frame, its client size
// plus a title bar and borders, on a screen. parseScreen reads a WIDTHxHEIGHT text. A harness
// session places a new window on the screen set before the window is made. layoutAlert sizes an
// alert to its text. The centring table gives the screen, the client size and the expected frame
// for each case.
struct Centring {
  Screen screen;
  std::int32_t clientWidth, clientHeight;
  Rect frame;
};

void PrintTo(const Centring& c, std::ostream* os) {
  *os << c.clientWidth << "x" << c.clientHeight << " on " << c.screen.width << "x"
      << c.screen.height;
}

class Centred : public testing::TestWithParam<Centring> {};

// Leftover space that is odd gives a half-pixel position, which is rounded away from zero. For a
// 300x264 client the frame is 302x295, so x is (1920-302)/2 = 809 and y is (1080-295)/2 = 392.5,
// rounded up to 393. A 203-wide frame on a 100-wide screen gives -51.5, rounded down to -52.
TEST_P(Centred, AroundHalfTheScreenWithHalvesAwayFromZero) {
  const Centring& c = GetParam();
  const Rect f = centredFrame(c.screen, c.clientWidth, c.clientHeight);
  EXPECT_EQ(f.x, c.frame.x);
  EXPECT_EQ(f.y, c.frame.y);
  EXPECT_EQ(f.width, c.frame.width);
  EXPECT_EQ(f.height, c.frame.height);
}

// The frame adds a 30-pixel title bar and 1-pixel borders.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Centred,
    testing::Values(Centring{{1920, 1080}, 300, 264, {809, 393, 302, 295}},  // 392.5 up
                    Centring{{1920, 1080}, 320, 150, {799, 450, 322, 181}},  // 449.5 up
                    Centring{{1921, 1081}, 320, 150, {800, 450, 322, 181}},  // 799.5 up, 450
                    Centring{{1366, 768}, 496, 100, {434, 319, 498, 131}},   // 318.5 up
                    Centring{{100, 100}, 201, 100, {-52, -16, 203, 131}}));  // -51.5, -15.5 down

TEST(Screen, ParsesWidthByHeight) {
  const Screen s = host::windows::parseScreen("1366x768");
  EXPECT_EQ(s.width, 1366);
  EXPECT_EQ(s.height, 768);
  // Both numbers must be positive whole numbers joined by a lower-case x. An empty part, a zero, a
  // sign or a stray letter throws.
  for (const char* bad : {"", "1366", "1366x", "x768", "0x768", "1366x-1", "13a6x768", "1366X768"})
    EXPECT_THROW(host::windows::parseScreen(bad), std::invalid_argument) << bad;
}

TEST(Screen, NewWindowsAreCentredOnTheScreenOfTheirTime) {
  wintest::WindowHarness h;
  // The screen is set before the window is created, because creation already fixes the frame. The
  // 322x181 frame gives (1921-322)/2 = 799.5, rounded up to 800, and (1081-181)/2 = 450.
  h.session.setScreen("1921x1081");
  wintest::TestWindow w{h, "Update", 320, 150};
  const auto* window = h.windows.findWindow(w.window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frame.x, 800);
  EXPECT_EQ(window->frame.y, 450);
  h.input.steps.push_back([&] { h.suite.endModal(w.window); });
  w.run();
  const auto shown = h.events("window shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].integer("x"), 800);
  EXPECT_EQ(shown[0].integer("clientWidth"), 320);
  EXPECT_EQ(shown[0].text("screen"), "1921x1081");
}

TEST(Alert, Is496WideAndAsHighAsItsText) {
  const auto one = host::windows::layoutAlert("Short.");
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "Update checks are recommended. ";
  const auto many = host::windows::layoutAlert(longText);
  EXPECT_GT(many.clientHeight, one.clientHeight);
  EXPECT_GT(many.text.height, 5 * host::windows::kLineHeight);
  // Whatever the text's length, the button sits 12 pixels above the bottom and 20 pixels from the
  // right edge, and the text never runs past the alert's width.
  EXPECT_EQ(many.button.y + many.button.height + 12, many.clientHeight);
  EXPECT_LE(many.text.x + many.text.width, host::windows::kAlertWidth);
  EXPECT_EQ(many.button.x + many.button.width, host::windows::kAlertWidth - 20);
}

}  // namespace
