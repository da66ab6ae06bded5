// The About entry in the maker's shared submenu, and the About box.
#include <algorithm>

#include "abi/hdi_menu_suite.h"
#include "support/maker.hpp"
#include "update_check_fixture.hpp"

namespace support_test {
namespace {

// The header text a submenu must carry to be joined. The NearMiss cases below show the match is
// exact: a change of case, a leading or trailing space, or one letter fewer each counts as a
// different header.
constexpr char kSubmenuText[] = "About Kezmoor Plugins";
constexpr char kAcknowledgements[] =
    "This product was built using Hot Door CORE ; (http://www.hotdoorcore.example)";

using AboutMenu = SupportTest;

// Gives the position of the first entry in the host's timeline that equals the given text, or -1
// when there is none. Tests compare these positions to check the order of calls.
int indexIn(const std::vector<std::string>& timeline, const std::string& entry) {
  const auto at = std::find(timeline.begin(), timeline.end(), entry);
  return at == timeline.end() ? -1 : static_cast<int>(at - timeline.begin());
}

// With no matching submenu in the host, the plug-in makes its own. That is a header item in the
// about group, a submenu group named kAboutGroup, and an ordinary item "Tolvenrade..." inside that
// group.
TEST_F(AboutMenu, TheFirstOfTheMakersPluginsMakesTheSubmenu) {
  start();

  const kit_test::FakeMenuItem* header = host.menuItem(kAboutGroup);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->group, HDI_MENU_GROUP_ABOUT);
  EXPECT_EQ(header->text, kSubmenuText);
  const kit_test::FakeMenuGroup* group = host.menuGroup(kAboutGroup);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->options, HDI_MENU_GROUP_OPTION_SUBMENU);
  const kit_test::FakeMenuItem* item = host.menuItem(kAboutItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->group, kAboutGroup);
  EXPECT_EQ(item->text, "Tolvenrade...");
  EXPECT_EQ(item->options, HDI_MENU_ITEM_OPTION_ORDINARY);
}

// The group already in the host has the matching header, so the plug-in adds its item there. The
// item's name is the group's name followed by " Tolvenrade...", and neither kAboutGroup group nor
// header is created.
TEST_F(AboutMenu, ASubmenuMadeEarlierIsJoined) {
  host.addSubmenu("About Lindqvar", HDI_MENU_GROUP_ABOUT, kSubmenuText);
  host.menu.push_back({"About Lindqvar Lindqvar...", "About Lindqvar", "Lindqvar...", 1, false});
  start();

  const kit_test::FakeMenuItem* item = host.menuItem("About Lindqvar Tolvenrade...");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->group, "About Lindqvar");
  EXPECT_EQ(host.menuGroup(kAboutGroup), nullptr);
  EXPECT_EQ(host.menuItem(kAboutGroup), nullptr);
}

// Both submenus match, and only the one added first receives the item.
TEST_F(AboutMenu, OfTwoMatchingSubmenusTheFirstIsJoined) {
  host.addSubmenu("About First", HDI_MENU_GROUP_ABOUT, kSubmenuText);
  host.addSubmenu("About Second", HDI_MENU_GROUP_ABOUT, kSubmenuText);
  start();
  EXPECT_NE(host.menuItem("About First Tolvenrade..."), nullptr);
  EXPECT_EQ(host.menuItem("About Second Tolvenrade..."), nullptr);
}

// Takes a header text that is close to kSubmenuText but not equal to it.
class NearMiss : public SupportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NearMiss, AHeaderThatDiffersIsNotJoined) {
  host.addSubmenu("About Near", HDI_MENU_GROUP_ABOUT, GetParam());
  start();
  EXPECT_EQ(host.menuItem("About Near Tolvenrade..."), nullptr);
  // Because the near-miss group is not joined, the plug-in falls back to making its own submenu
  // with the exact header text.
  ASSERT_NE(host.menuItem(kAboutItem), nullptr);
  EXPECT_EQ(host.menuItem(kAboutGroup)->text, kSubmenuText);
}

INSTANTIATE_TEST_SUITE_P(Headers, NearMiss,
                         ::testing::Values("About kezmoor Plugins", "ABOUT KEZMOOR PLUGINS",
                                           "About Kezmoor Plugins ", " About Kezmoor Plugins",
                                           "About Kezmoor Plugin"));

// This group is named with kSubmenuText itself but has no header item carrying that text. If the
// name alone were enough to join, the item checked on the next lines would exist.
TEST_F(AboutMenu, AGroupWithoutHeaderItemIsNeverJoined) {
  host.menuGroups.push_back({kSubmenuText, nullptr, 0, false});
  start();
  EXPECT_EQ(host.menuItem(std::string(kSubmenuText) + " Tolvenrade..."), nullptr);
  EXPECT_NE(host.menuItem(kAboutItem), nullptr);
}

// The joined submenu is removed at shutdown. Its header item goes first, then its group, then our
// own item. Our item went with the group, so removing it again is logged as an item that is gone,
// after all three.
TEST_F(AboutMenu, AtShutdownTheSubmenuGoesGroupFirstThenTheItem) {
  host.addSubmenu("About Lindqvar", HDI_MENU_GROUP_ABOUT, kSubmenuText);
  host.menu.push_back({"About Lindqvar Lindqvar...", "About Lindqvar", "Lindqvar...", 1, false});
  startFully();
  finish();

  const auto& timeline = host.timeline;
  const int header = indexIn(timeline, "removeMenuItem About Lindqvar");
  const int group = indexIn(timeline, "removeMenuGroup About Lindqvar");
  const int ours = indexIn(timeline, "removeMenuItem About Lindqvar Tolvenrade...");
  const int gone = indexIn(timeline, "removeMenuItem of an item that is gone");
  // header must be found for the order checks to mean anything. If group or ours were missing,
  // their -1 would fail the comparisons that follow.
  ASSERT_GE(header, 0);
  EXPECT_LT(header, group);
  EXPECT_LT(group, ours);
  // The item went with the submenu; asking again is harmless.
  EXPECT_LT(ours, gone);
  EXPECT_EQ(host.menuItem("About Lindqvar Lindqvar..."), nullptr);
  EXPECT_EQ(host.menuGroup("About Lindqvar"), nullptr);
}

TEST_F(AboutMenu, ASubmenuAlreadyGoneIsAskedForTwiceHarmlessly) {
  startFully();
  // Another of the maker's plug-ins shut down first and took the submenu with it.
  for (kit_test::FakeMenuItem& item : host.menu) {
    if (item.name == kAboutGroup || item.name == kAboutItem) item.removed = true;
  }
  for (kit_test::FakeMenuGroup& group : host.menuGroups) {
    if (group.name == kAboutGroup) group.removed = true;
  }
  preShutdown();
  EXPECT_EQ(host.shutdown(), 0);
  // The header item and our own item were both already gone, so both removals are logged that way.
  // Shutdown still returns 0.
  EXPECT_EQ(std::count(host.timeline.begin(), host.timeline.end(),
                       "removeMenuItem of an item that is gone"),
            2);
  finish();
}

// Creating the submenu group fails here. No alert is shown, and no item with "Tolvenrade..." is
// left in any group.
TEST_F(AboutMenu, AFailedCreationAddsNoItem) {
  host.failingCalls.insert("addMenuGroupAsSubMenu");
  // The earlier run's file keeps the first-run welcome out of the alerts, so the empty check below
  // sees only alerts caused by the failure.
  earlierRun();
  startFully();
  EXPECT_EQ(host.menuGroup(kAboutGroup), nullptr);
  for (const kit_test::FakeMenuItem& item : host.menu) {
    EXPECT_EQ(item.text.find("Tolvenrade..."), std::string::npos) << item.name;
  }
  EXPECT_TRUE(alertTexts().empty());
  // The box is built all the same.
  EXPECT_NE(windows().windowTitled(kAboutTitle), nullptr);
}

// One control as the fake window system reports it: its kind, its rectangle, its text and its
// style.
struct Expected {
  int32_t kind;
  int32_t x, y, width, height;
  std::string text;
  int32_t style;
};

// As the host draws them: a label one pixel right of its point, buttons two pixels wider.
const std::vector<Expected> kAboutLayout = {
    {HDI_CONTROL_BUTTON, 310, 0, 2, 21, "", HDI_STYLE_CANCEL_BUTTON},
    {HDI_CONTROL_IMAGE, 0, 0, 300, 104, "", 0},
    {HDI_CONTROL_LABEL, 21, 116, 260, 14, "Version 16.0.2", 0},
    {HDI_CONTROL_LABEL, 21, 130, 260, 14, kz::maker::kCopyrightNotice, 0},
    {HDI_CONTROL_BUTTON, 20, 196, 157, 21, "Check for updates", 0},
    {HDI_CONTROL_BUTTON, 185, 196, 97, 21, "Web site", 0},
    {HDI_CONTROL_BUTTON, 20, 225, 157, 21, "Acknowledgements", 0},
    {HDI_CONTROL_BUTTON, 185, 225, 97, 21, "OK", HDI_STYLE_DEFAULT_BUTTON},
};

class AboutBox : public UpdateCheckTest {
 protected:
  // Looks for the button with this title in the innermost window being shown, so it only finds one
  // inside a whenShown session.
  HdiControlHandle button(const char* title) {
    return windows().controlOf(shownWindow(), HDI_CONTROL_BUTTON, title);
  }
  // Reports whether the About window has been told to end its modal run. The window is found by
  // its title.
  bool boxEnding() { return windows().window(windows().windowTitled(kAboutTitle)).ending; }
};

TEST_F(AboutBox, IsBuiltAtPostStartupWithItsWidgetsInOrder) {
  startFully();
  const HdiWindowHandle box = windows().windowTitled(kAboutTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(windows().window(box).width, 300);
  EXPECT_EQ(windows().window(box).height, 264);
  // Checking the count first keeps control(box, i) in range for every index in the loop.
  ASSERT_EQ(windows().window(box).controls.size(), kAboutLayout.size());
  for (std::size_t i = 0; i < kAboutLayout.size(); ++i) {
    const kit_test::FakeControl& c = control(box, i);
    const Expected& e = kAboutLayout[i];
    // Labels each failure with the index of the control being checked.
    SCOPED_TRACE(i);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    EXPECT_EQ(c.width, e.width);
    EXPECT_EQ(c.height, e.height);
    EXPECT_EQ(c.text(), e.text);
    EXPECT_EQ(c.style, e.style);
  }
  // The test has no resource section of its own, so the logo has no picture to show.
  EXPECT_EQ(control(box, 1).imageWidth, 0);
}

// Takes the key that is pressed while the box is shown.
class AboutKey : public AboutBox, public ::testing::WithParamInterface<int32_t> {};

// The update check is prepared with a version to offer. Pressing Escape or Enter still only ends
// the box. It sends no request, opens no URL, shows no alert and does not show the update window.
TEST_P(AboutKey, ClosesTheBoxWithoutAnyHandler) {
  prepare(Started::ByTheUser, "16.03");
  startFully();
  whenShown([&] {
    windows().pressKey(GetParam());
    EXPECT_TRUE(boxEnding());
  });
  ASSERT_EQ(host.choose(kAboutItem), 0);
  // Waits for the main queue to go idle, so that a check queued by the key would already have
  // reached the server before the expectations run.
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_TRUE(server.seen().empty());
  EXPECT_TRUE(host.openedUrls.empty());
  EXPECT_TRUE(alertTexts().empty());
  EXPECT_EQ(timesShown(kUpdateTitle), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKey, ::testing::Values(HDI_KEY_ESCAPE, HDI_KEY_ENTER));

TEST_F(AboutBox, WebSiteOpensTheMakersSiteAndLeavesTheBoxOpen) {
  startFully();
  whenShown([&] {
    // The Web site button opens the page but leaves the box running. Only OK ends it.
    windows().click(button("Web site"));
    EXPECT_FALSE(boxEnding());
    windows().click(button("OK"));
    EXPECT_TRUE(boxEnding());
  });
  ASSERT_EQ(host.choose(kAboutItem), 0);
  // Exactly one URL is opened, and it is the maker's site.
  EXPECT_EQ(host.openedUrls, std::vector<std::string>{"http://www.kezmoor.example"});
}

TEST_F(AboutBox, AcknowledgementsShowOneLineAndLeaveTheBoxOpen) {
  // The earlier run's file suppresses the welcome, so the acknowledgements alert is the only
  // alert.
  earlierRun();
  startFully();
  whenShown([&] {
    windows().click(button("Acknowledgements"));
    EXPECT_FALSE(boxEnding());
    // After the alert returns, no control in the box holds the focus. Escape then closes the box.
    EXPECT_EQ(windows().focus, nullptr);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  ASSERT_EQ(host.choose(kAboutItem), 0);
  ASSERT_EQ(host.windows.alerts.size(), 1u);
  EXPECT_EQ(host.windows.alerts[0].text, kAcknowledgements);
  EXPECT_EQ(host.windows.alerts[0].title, "Adobe Illustrator");
}

// Choosing Check for updates ends the About window's modal run before the update window's modal
// run starts. A missing update run would give -1 and fail the final comparison.
TEST_F(AboutBox, CheckForUpdatesClosesTheBoxBeforeTheOutcomeShows) {
  prepare(Started::ByTheUser, "16.02");
  whenDialogShown();
  check();

  EXPECT_EQ(messages, std::vector<std::string>{kUpToDate});
  const int closed = indexIn(host.timeline, "runModal ended About Tolvenrade");
  ASSERT_GE(closed, 0);
  EXPECT_LT(closed, indexIn(host.timeline, "runModal Update Tolvenrade"));
}

TEST_F(AboutBox, ShownTwiceIsUnchanged) {
  startFully();
  std::vector<std::vector<std::string>> seen;
  // Writes each shown control down as one line of text: kind, rectangle, style and text. Two
  // showings can then be compared as a whole.
  auto look = [&] {
    std::vector<std::string> controls;
    for (HdiControlHandle c : windows().window(shownWindow()).controls) {
      const kit_test::FakeControl& shown = windows().control(c);
      controls.push_back(std::to_string(shown.kind) + " " + std::to_string(shown.x) + " " +
                         std::to_string(shown.y) + " " + std::to_string(shown.width) + " " +
                         std::to_string(shown.height) + " " + std::to_string(shown.style) + " " +
                         shown.text());
    }
    seen.push_back(controls);
  };
  // The first showing clicks every button, ending with OK. The second showing must still look the
  // same as the first.
  whenShown([&] {
    look();
    windows().click(button("Web site"));
    windows().click(button("Acknowledgements"));
    windows().click(button("OK"));
  });
  whenShown([&] {
    look();
    windows().pressKey(HDI_KEY_ENTER);
  });
  ASSERT_EQ(host.choose(kAboutItem), 0);
  ASSERT_EQ(host.choose(kAboutItem), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(timesShown(kAboutTitle), 2);
}

// Before post-startup the box has not been built, so choosing the item shows no modal window and
// no alert.
TEST_F(AboutBox, ChosenBeforePostStartupShowsNothing) {
  earlierRun();
  start();
  ASSERT_EQ(host.choose(kAboutItem), 0);
  EXPECT_EQ(indexIn(host.timeline, "runModal About Tolvenrade"), -1);
  EXPECT_TRUE(alertTexts().empty());
}

// After pre-shutdown the item also shows nothing.
TEST_F(AboutBox, ChosenAfterPreShutdownShowsNothing) {
  earlierRun();
  startFully();
  preShutdown();
  ASSERT_EQ(host.choose(kAboutItem), 0);
  EXPECT_EQ(indexIn(host.timeline, "runModal About Tolvenrade"), -1);
  EXPECT_TRUE(alertTexts().empty());
}

}  // namespace
}  // namespace support_test
