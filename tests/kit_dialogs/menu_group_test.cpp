/*
 * Drives MenuGroup and MenuItem against the fake host. Creating a submenu adds a header item and
 * then a host group of the same name, and a refusal at either step, or a standalone request,
 * leaves an empty handle with nothing left in the host's menus. HostApp reports groups by count
 * and index, and finds a group's header item by the group's name. Items join a group by its host
 * name, and removing a group takes everything filed under it. Error paths come from naming host
 * calls in failingCalls or setting refuseMenuItems. Each effect is read back from the fake host's
 * menus, timeline or debug output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "abi/hdi_menu_suite.h"
#include "counting_callback.hpp"
#include "dialog_fixture.hpp"
#include "hdi/core/host_app.hpp"
#include "hdi/core/menu_group.hpp"
#include "hdi/core/menu_item.hpp"
#include "row_name.hpp"

namespace {

using dialogs_test::DialogTest;
using hdi::core::HostApp;
using hdi::core::HostMenuGroupAbout;
using hdi::core::MenuGroup;
using hdi::core::MenuItem;
using kit_test::CountingCallback;
using kit_test::KitTest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Cases print as their label.
template <class Case>
requires requires(const Case& c) {
  // The constraint limits this PrintTo to structs with a label member, so parameterised rows print
  // by their label in gtest output.
  c.label;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

constexpr char kTitle[] = "About Kezmoor Plugins";
// The host name of both the header item and the submenu group: the parent group "About", a space,
// and the title, as the header's group and the item names checked below show.
constexpr char kHostName[] = "About About Kezmoor Plugins";

MenuGroup makeSubmenu() {
  // The first flag is the one that makes the host group a submenu (see the test at 104), and a
  // true second flag asks for a standalone group, which the kit refuses (see 141).
  return MenuGroup(HostMenuGroupAbout, kTitle, true, false, false, false);
}

// The group of the host that is named name, as the kit's facade gives it.
std::unique_ptr<MenuGroup> groupNamed(const std::string& name, const kit_test::FakeHost& host) {
  const HostApp& app = *HostApp::instance();
  // Counts only groups not marked removed, so the index given to menuGroupAt is the position among
  // live groups; with groups [About, removed X, mine], mine is asked for at index 1.
  int live = 0;
  for (const kit_test::FakeMenuGroup& group : host.menuGroups) {
    if (group.removed) continue;
    if (group.name == name) return app.menuGroupAt(live);
    ++live;
  }
  // Returns null after recording the failure, so callers can stop on ASSERT_NE without crashing.
  ADD_FAILURE() << "no host group " << name;
  return nullptr;
}

TEST_F(DialogTest, NewSubmenuIsAHeaderItemWithAHostGroupOfTheSameName) {
  const MenuGroup group = makeSubmenu();

  ASSERT_FALSE(group.isEmpty());
  EXPECT_FALSE(group.lacksHeaderItem());
  EXPECT_EQ(group.headerText(), kTitle);
  const kit_test::FakeMenuItem* header = host.menuItem(kHostName);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->group, "About");
  EXPECT_EQ(header->text, kTitle);
  EXPECT_EQ(header->options, HDI_MENU_ITEM_OPTION_ORDINARY);
  const kit_test::FakeMenuGroup* submenu = host.menuGroup(kHostName);
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(submenu->options, HDI_MENU_GROUP_OPTION_SUBMENU);
  // The kit's header item handle is the same one the host recorded as the submenu's header.
  EXPECT_EQ(reinterpret_cast<HdiMenuItemHandle>(group.headerItemHandle()), submenu->header);
  // The header item is added before the group that hangs under it.
  EXPECT_THAT(host.timeline, ElementsAre(std::string("addMenuItem ") + kHostName,
                                         std::string("addMenuGroup ") + kHostName));
}

TEST_F(DialogTest, SubmenuWithoutTheFirstOptionGetsNoGroupOption) {
  const MenuGroup group(HostMenuGroupAbout, kTitle, false, false, false, false);
  ASSERT_FALSE(group.isEmpty());
  EXPECT_EQ(host.menuGroup(kHostName)->options, 0);
}

struct RefusalCase {
  const char* label;
  const char* failing;
  bool refuseItems;
  bool standalone;
};

class SubmenuRefused : public DialogTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(SubmenuRefused, LeavesAnEmptyHandleAndNothingInTheMenus) {
  const RefusalCase& c = GetParam();
  // Three refusal paths: the host refuses the header item, the host fails the group call after the
  // header item was added, or the kit refuses a standalone group before asking the host for
  // anything.
  if (c.failing != nullptr) host.failingCalls.insert(c.failing);
  host.refuseMenuItems = c.refuseItems;
  const MenuGroup group(HostMenuGroupAbout, kTitle, true, c.standalone, false, false);

  EXPECT_TRUE(group.isEmpty());
  EXPECT_TRUE(group.lacksHeaderItem());
  EXPECT_EQ(group.headerText(), "");
  EXPECT_EQ(group.groupHandle(), nullptr);
  EXPECT_EQ(group.headerItemHandle(), nullptr);
  // In the Group case the header item was already added, so the kit must take it back out when the
  // group call fails.
  EXPECT_EQ(host.menuItem(kHostName), nullptr);
  EXPECT_EQ(host.menuGroup(kHostName), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SubmenuRefused,
                         testing::Values(RefusalCase{"HeaderItem", nullptr, true, false},
                                         RefusalCase{"Group", "addMenuGroupAsSubMenu", false,
                                                     false},
                                         RefusalCase{"Standalone", nullptr, false, true}),
                         test_common::RowName());

TEST_F(DialogTest, StandaloneGroupIsRefusedWithAMessage) {
  const MenuGroup group(HostMenuGroupAbout, kTitle, true, true, false, false);
  EXPECT_THAT(host.debugOutput, ElementsAre(testing::HasSubstr("standalone")));
}

TEST_F(DialogTest, GroupCountIsTheHostsAndZeroOnAnError) {
  const MenuGroup group = makeSubmenu();
  // Three is the fake host's two starting groups plus the new submenu; removing it brings the
  // count back to 2 (see 265).
  EXPECT_EQ(HostApp::instance()->menuGroupCount(), 3);
  host.failingCalls.insert("countMenuGroups");
  EXPECT_EQ(HostApp::instance()->menuGroupCount(), 0);
}

TEST_F(DialogTest, GroupAtAnIndexFindsItsHeaderItemByTheGroupsName) {
  // An item showing the same text under another name is not the header.
  host.menu.push_back({"About Decoy", "About", kTitle, 1, false});
  const MenuGroup made = makeSubmenu();

  // The lookup must take the item filed under the group's own name, not the decoy, whose text is
  // the same.
  const std::unique_ptr<MenuGroup> found = groupNamed(kHostName, host);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->groupHandle(), made.groupHandle());
  EXPECT_EQ(found->headerItemHandle(), made.headerItemHandle());
  EXPECT_FALSE(found->lacksHeaderItem());
  EXPECT_EQ(found->headerText(), kTitle);
}

TEST_F(DialogTest, BuiltInGroupHasNoHeaderItem) {
  const std::unique_ptr<MenuGroup> about = groupNamed("About", host);
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(about->isEmpty());
  // The host's own "About" group is found, but no item is named after it, so the group has no
  // header.
  EXPECT_TRUE(about->lacksHeaderItem());
  EXPECT_EQ(about->headerText(), "");
}

struct LookupFailure {
  const char* label;
  const char* failing;
  int32_t index;
};

class GroupAtFails : public DialogTest, public testing::WithParamInterface<LookupFailure> {};

TEST_P(GroupAtFails, GivesNoGroup) {
  const LookupFailure& c = GetParam();
  // The submenu makes three groups, so index 2 is the last valid one; the failing-call rows use it
  // so only the failing call decides, 3 is one past the end, and -1 is negative.
  const MenuGroup made = makeSubmenu();
  if (c.failing != nullptr) host.failingCalls.insert(c.failing);
  EXPECT_EQ(HostApp::instance()->menuGroupAt(c.index), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Failures, GroupAtFails,
                         testing::Values(LookupFailure{"Group", "getNthMenuGroup", 2},
                                         LookupFailure{"GroupName", "getMenuGroupName", 2},
                                         LookupFailure{"ItemCount", "countMenuItems", 2},
                                         LookupFailure{"IndexTooLarge", nullptr, 3},
                                         LookupFailure{"NegativeIndex", nullptr, -1}),
                         test_common::RowName());

TEST_F(DialogTest, HeaderTextIsEmptyWhenTheHostCannotGiveIt) {
  const MenuGroup group = makeSubmenu();
  host.failingCalls.insert("getItemText");
  EXPECT_EQ(group.headerText(), "");
}

struct GroupItemCase {
  const char* label;
  const char* text;
  int32_t options;
};

class ItemInAGroup : public DialogTest, public testing::WithParamInterface<GroupItemCase> {};

TEST_P(ItemInAGroup, IsNamedAfterTheGroupAndRunsItsCallbackWhenChosen) {
  const GroupItemCase& c = GetParam();
  // The MenuGroup that made the submenu goes out of scope inside the lambda; the rest of the test
  // needs the host group to outlive that handle.
  const std::unique_ptr<MenuGroup> joined = [&] {
    const MenuGroup made = makeSubmenu();
    return groupNamed(kHostName, host);
  }();
  ASSERT_NE(joined, nullptr);
  // Rebuilt from the raw handles, as another plug-in joining the same submenu would build it.
  const MenuGroup group(joined->groupHandle(), joined->headerItemHandle());
  int chosen = 0;
  const MenuItem item(group, c.text, CountingCallback([&] { ++chosen; }));

  ASSERT_FALSE(item.isEmpty());
  const std::string name = std::string(kHostName) + " " + c.text;
  const kit_test::FakeMenuItem* added = host.menuItem(name);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->group, kHostName);
  EXPECT_EQ(added->text, c.text);
  // Ordinary text is expected with option 1 and the "-" text with option 4, as the rows at 233
  // give.
  EXPECT_EQ(added->options, c.options);
  EXPECT_EQ(host.choose(name), HDI_ERR_NONE);
  EXPECT_EQ(chosen, 1);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemInAGroup,
                         testing::Values(GroupItemCase{"Ordinary", "Tolvenrade...", 1},
                                         GroupItemCase{"Separator", "-", 4}),
                         test_common::RowName());

TEST_F(DialogTest, ItemInAnEmptyGroupOrOneTheHostCannotNameIsEmptyAndKeepsNoCallback) {
  // live() counts the CountingCallback objects in existence, so an unchanged count shows neither
  // empty item kept its callback.
  const int before = CountingCallback::live();
  const MenuItem inEmpty(MenuGroup(), "Tolvenrade...", CountingCallback());
  EXPECT_TRUE(inEmpty.isEmpty());

  const MenuGroup group = makeSubmenu();
  host.failingCalls.insert("getMenuGroupName");
  const MenuItem unnamed(group, "Tolvenrade...", CountingCallback());
  EXPECT_TRUE(unnamed.isEmpty());
  EXPECT_EQ(CountingCallback::live(), before);
  // Only the submenu's own header reached addMenuItem; neither empty item asked the host for
  // anything.
  EXPECT_THAT(eventsStartingWith("addMenuItem"),
              ElementsAre(std::string("addMenuItem ") + kHostName));
}

TEST_F(DialogTest, RemovingTheGroupTakesTheSubmenuAndItsItemsAndEmptiesEveryHandle) {
  MenuGroup group = makeSubmenu();
  // The copy shares the group's state, so removal through one handle must empty the other too.
  const MenuGroup copy = group;
  const MenuItem item(group, "Tolvenrade...", CountingCallback());
  // An item added by someone else under the same group name must go with the group.
  host.menu.push_back({"other plug-in's item", kHostName, "Other...", 1, false});

  group.removeFromMenu();
  EXPECT_TRUE(group.isEmpty());
  EXPECT_TRUE(copy.isEmpty());
  EXPECT_EQ(host.menuItem(kHostName), nullptr);
  EXPECT_EQ(host.menuGroup(kHostName), nullptr);
  EXPECT_EQ(host.menuItem(std::string(kHostName) + " Tolvenrade..."), nullptr);
  EXPECT_EQ(host.menuItem("other plug-in's item"), nullptr);
  EXPECT_EQ(HostApp::instance()->menuGroupCount(), 2);
}

TEST_F(DialogTest, RemovalsAfterTheSubmenuIsGoneStillAskTheHostAndEndEmpty) {
  MenuGroup mine = makeSubmenu();
  MenuItem item(mine, "Tolvenrade...", CountingCallback());
  // Another plug-in joined the same submenu and shut down first.
  MenuGroup theirs(mine.groupHandle(), mine.headerItemHandle());
  // Their removal already took the host group; clearing the timeline leaves only the calls made by
  // the later removals.
  theirs.removeFromMenu();
  host.timeline.clear();

  mine.removeFromMenu();
  item.removeFromMenu();
  EXPECT_TRUE(mine.isEmpty());
  EXPECT_TRUE(item.isEmpty());
  // Each of the two later removals still calls the host, which reports the item as gone, and both
  // handles end empty anyway.
  EXPECT_THAT(host.timeline, ElementsAre("removeMenuItem of an item that is gone",
                                         "removeMenuItem of an item that is gone"));
  EXPECT_EQ(host.menuGroup(kHostName), nullptr);
}

TEST_F(DialogTest, RemovingAnEmptyGroupOrABuiltInOneAsksNothingOfTheHost) {
  MenuGroup empty;
  empty.removeFromMenu();
  std::unique_ptr<MenuGroup> about = groupNamed("About", host);
  // A group found in the host's own menus is emptied locally without removing the host's group.
  about->removeFromMenu();
  EXPECT_TRUE(about->isEmpty());
  EXPECT_THAT(eventsStartingWith("remove"), IsEmpty());
  EXPECT_NE(host.menuGroup("About"), nullptr);
}

TEST_F(KitTest, GroupsBeforeTheStartAreNoneAndEmpty) {
  // Before the kit starts there is no host to ask, so counts are 0, lookups are null and new
  // groups are empty.
  EXPECT_EQ(HostApp::instance()->menuGroupCount(), 0);
  EXPECT_EQ(HostApp::instance()->menuGroupAt(0), nullptr);
  EXPECT_TRUE(makeSubmenu().isEmpty());
}

}  // namespace
