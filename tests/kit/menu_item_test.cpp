/*
 * Exercises MenuItem, a shared handle to a host menu item that carries a callback. Making one asks
 * the host to add an item named by its group, a blank and its text, and choosing that item through
 * the fake host runs the callback. Copies and assignments share one item and one copy of the
 * callback; the callback goes when the last handle goes, but the host item stays until
 * removeFromMenu, which also empties every handle. CountingCallback::live counts the callback
 * copies alive, which is how the tests see what the kit keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "counting_callback.hpp"
#include "hdi/core/menu_item.hpp"
#include "kit_fixture.hpp"
#include "row_name.hpp"

namespace {

using hdi::core::HostMenuGroup;
using hdi::core::HostMenuGroupAbout;
using hdi::core::HostMenuGroupObjectsPathsPopup;
using hdi::core::MenuItem;
using kit_test::CountingCallback;
using kit_test::KitTest;
using kit_test::StartedKitTest;
using testing::Contains;
using testing::Not;

// Host name of the item these tests make: its group's name, a blank, then "Add Arrowhead".
constexpr char kArrowheadItem[] = "Objects Paths Popup Add Arrowhead";

// hostName and hostGroup are what the fake host must record; options is the option value it must
// see, 4 for the "-" separator row and 1 for the others.
struct ItemCase {
  const char* label;
  HostMenuGroup group;
  const char* text;
  const char* hostName;
  const char* hostGroup;
  int32_t options;
};

class MenuItemAdded : public StartedKitTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItemAdded, HostItemIsNamedByGroupBlankAndText) {
  const ItemCase& c = GetParam();
  const MenuItem item(c.group, c.text, CountingCallback());

  ASSERT_FALSE(item.isEmpty());
  EXPECT_EQ(item.text(), c.text);
  const kit_test::FakeMenuItem* added = host.menuItem(c.hostName);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->group, c.hostGroup);
  EXPECT_EQ(added->text, c.text);
  EXPECT_EQ(added->options, c.options);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, MenuItemAdded,
    testing::Values(ItemCase{"ObjectPath", HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                             kArrowheadItem, "Objects Paths Popup", 1},
                    ItemCase{"About", HostMenuGroupAbout, "Tolvenrade...", "About Tolvenrade...",
                             "About", 1},
                    ItemCase{"Separator", HostMenuGroupAbout, "-", "About -", "About", 4}),
    test_common::RowName());

// A refused item leaves an empty handle with empty text, and live staying at before shows no
// callback copy was kept.
TEST_F(StartedKitTest, ItemTheHostRefusesLeavesAnEmptyHandleAndNoCallbackCopy) {
  host.refuseMenuItems = true;
  const int before = CountingCallback::live();
  const MenuItem item(HostMenuGroupObjectsPathsPopup, "Add Arrowhead", CountingCallback());
  EXPECT_TRUE(item.isEmpty());
  EXPECT_EQ(item.text(), "");
  EXPECT_EQ(CountingCallback::live(), before);
}

// Without the start message the kit asks the host nothing, so the host menu stays empty.
TEST_F(KitTest, ItemMadeBeforeTheStartStaysEmpty) {
  const MenuItem item(HostMenuGroupObjectsPathsPopup, "Add Arrowhead", CountingCallback());
  EXPECT_TRUE(item.isEmpty());
  EXPECT_TRUE(host.menu.empty());
}

TEST_F(StartedKitTest, ChoosingTheItemRunsItsCallback) {
  int calls = 0;
  const MenuItem item(HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                      CountingCallback([&] { ++calls; }));
  // The callback runs on each choice, not only the first.
  EXPECT_EQ(host.choose(kArrowheadItem), HDI_ERR_NONE);
  EXPECT_EQ(host.choose(kArrowheadItem), HDI_ERR_NONE);
  EXPECT_EQ(calls, 2);
}

// With two items added, choosing one by its host name must reach only that item's callback.
TEST_F(StartedKitTest, ChoiceReachesOnlyTheChosenItem) {
  int arrowhead = 0;
  int about = 0;
  const MenuItem first(HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                       CountingCallback([&] { ++arrowhead; }));
  const MenuItem second(HostMenuGroupAbout, "Tolvenrade...", CountingCallback([&] { ++about; }));
  host.choose("About Tolvenrade...");
  EXPECT_EQ(arrowhead, 0);
  EXPECT_EQ(about, 1);
}

// The handle assigned from the temporary must keep both the item and its callback after the
// temporary is destroyed.
TEST_F(StartedKitTest, AssignedHandleKeepsTheItemAfterTheTemporaryGoes) {
  int calls = 0;
  MenuItem kept;
  ASSERT_TRUE(kept.isEmpty());
  kept =
      MenuItem(HostMenuGroupObjectsPathsPopup, "Add Arrowhead", CountingCallback([&] { ++calls; }));
  EXPECT_EQ(kept.text(), "Add Arrowhead");
  host.choose(kArrowheadItem);
  EXPECT_EQ(calls, 1);
}

TEST_F(StartedKitTest, LastHandleGoneForgetsTheItemDeletesTheCallbackAndLeavesTheHostItem) {
  const int before = CountingCallback::live();
  int calls = 0;
  {
    const MenuItem original(HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                            CountingCallback([&] { ++calls; }));
    const MenuItem copy = original;
    // Two handles share a single callback copy, hence before + 1 rather than before + 2.
    EXPECT_EQ(CountingCallback::live(), before + 1);
  }
  EXPECT_EQ(CountingCallback::live(), before);
  EXPECT_NE(host.menuItem(kArrowheadItem), nullptr);
  // Dropping the last handle never asks the host to remove the item, so choosing it still answers
  // HDI_ERR_NONE but runs nothing.
  EXPECT_THAT(host.timeline, Not(Contains(std::string("removeMenuItem ") + kArrowheadItem)));

  EXPECT_EQ(host.choose(kArrowheadItem), HDI_ERR_NONE);
  EXPECT_EQ(calls, 0);
}

TEST_F(StartedKitTest, CopyKeepsTheItemWhenTheOriginalGoes) {
  int calls = 0;
  std::optional<MenuItem> original;
  original.emplace(HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                   CountingCallback([&] { ++calls; }));
  // The copy keeps the item alive after the original is reset.
  const MenuItem copy(*original);
  original.reset();
  host.choose(kArrowheadItem);
  EXPECT_EQ(calls, 1);
}

TEST_F(StartedKitTest, RemoveFromMenuRemovesTheHostItemAndEmptiesEveryHandle) {
  int calls = 0;
  MenuItem item(HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                CountingCallback([&] { ++calls; }));
  const MenuItem copy = item;
  // Removing through one handle empties the copy too, because both share one item.
  item.removeFromMenu();

  EXPECT_TRUE(item.isEmpty());
  EXPECT_TRUE(copy.isEmpty());
  EXPECT_EQ(host.menuItem(kArrowheadItem), nullptr);
  // A handle the host does not know still answers HDI_ERR_NONE and runs no callback.
  EXPECT_EQ(host.choose(reinterpret_cast<HdiMenuItemHandle>(1)), HDI_ERR_NONE);
  EXPECT_EQ(calls, 0);
}

TEST_F(StartedKitTest, RemoveFromMenuOnAnEmptyHandleAsksNothingOfTheHost) {
  MenuItem empty;
  empty.removeFromMenu();
  host.refuseMenuItems = true;
  MenuItem refused(HostMenuGroupAbout, "Tolvenrade...", CountingCallback());
  refused.removeFromMenu();
  for (const std::string& event : host.timeline) {
    // rfind with position 0 tests for the prefix, so no timeline event may begin with
    // removeMenuItem.
    EXPECT_EQ(event.rfind("removeMenuItem", 0), std::string::npos) << event;
  }
}

// The callback destroys the last handle of its own item while it runs; choose must still return
// HDI_ERR_NONE and the callback must reach its end.
TEST_F(StartedKitTest, CallbackMayReleaseTheLastHandleOfItsOwnItem) {
  std::optional<MenuItem> item;
  int finished = 0;
  item.emplace(HostMenuGroupObjectsPathsPopup, "Add Arrowhead", CountingCallback([&] {
                 item.reset();
                 ++finished;
               }));
  EXPECT_EQ(host.choose(kArrowheadItem), HDI_ERR_NONE);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(item.has_value());
}

TEST_F(StartedKitTest, ShutdownForgetsTheItemsButLeavesThemInTheHostMenu) {
  const int before = CountingCallback::live();
  int calls = 0;
  {
    const MenuItem item(HostMenuGroupObjectsPathsPopup, "Add Arrowhead",
                        CountingCallback([&] { ++calls; }));
    // After shutdown the host still lists the item, but after a new startup choosing it runs
    // nothing, and the callback copy is gone once the handle is.
    ASSERT_EQ(host.shutdown(), HDI_ERR_NONE);
    EXPECT_NE(host.menuItem(kArrowheadItem), nullptr);

    ASSERT_EQ(host.startup(), HDI_ERR_NONE);
    EXPECT_EQ(host.choose(kArrowheadItem), HDI_ERR_NONE);
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CountingCallback::live(), before);
}

}  // namespace
