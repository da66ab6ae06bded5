/*
 * Exercises MenuBar with two owners whose items share texts and a submenu. The fixture adds items
 * to built-in groups and turns one About item into a submenu header that both owners then add to.
 * The tests choose items by path or by bare text and read the error messages. They also remove
 * items, checking that removal cascades through submenus and frees the names it held.
 */
#include <gtest/gtest.h>

#include "abi/hdi_menu_suite.h"
#include "host/menus/menu_bar.hpp"

namespace {

using host::MenuBar;
using host::MenuChoiceError;
using host::MenuGroup;
using host::MenuItem;

// Owner ids for the two simulated plug-ins; owner 0 is what the built-in groups carry, as a later
// test counts.
constexpr std::uint64_t kAlpha = 1;
constexpr std::uint64_t kBravo = 2;

// Adds an item and records a test failure if the bar does not answer HDI_ERR_NONE; the item name
// is streamed with the failure so it shows which call went wrong.
MenuItem& add(MenuBar& bar, std::uint64_t owner, const std::string& name, const std::string& group,
              const std::string& text, std::int32_t options = HDI_MENU_ITEM_OPTION_ORDINARY) {
  MenuItem* item = nullptr;
  EXPECT_EQ(bar.addItem(owner, name, group, text, options, &item), HDI_ERR_NONE) << name;
  return *item;
}

// Returns the MenuChoiceError message for a choice, or "(chosen)" when choose succeeds, so an
// unexpected success fails the string comparison instead of passing silently.
std::string chooseError(const MenuBar& bar, const std::string& choice) {
  try {
    bar.choose(choice);
  } catch (const MenuChoiceError& e) {
    return e.what();
  }
  return "(chosen)";
}

class Menus : public testing::Test {
 protected:
  void SetUp() override {
    add(bar, kAlpha, "Alpha Arrow", HDI_MENU_GROUP_OBJECT_PATHS, "Add Arrowhead");
    add(bar, kAlpha, "Alpha Mark", HDI_MENU_GROUP_OBJECT_PATHS, "Mark Ends");
    add(bar, kBravo, "Bravo Mark", "Help", "Mark Ends");
    // The header is kept so tests can remove it; its text becomes the submenu's group name, which
    // the next two items are added to by name.
    header = &add(bar, kAlpha, "About Shared", HDI_MENU_GROUP_ABOUT, "About Kezmoor Plugins");
    ASSERT_EQ(bar.addSubmenu(kAlpha, "About Kezmoor Plugins", HDI_MENU_GROUP_OPTION_SUBMENU,
                             *header, &shared),
              HDI_ERR_NONE);
    // Both owners add to Alpha's submenu, so removing the header must take items that another
    // owner added.
    add(bar, kAlpha, "Alpha About", "About Kezmoor Plugins", "Alpha...");
    add(bar, kBravo, "Bravo About", "About Kezmoor Plugins", "Bravo...");
  }
  MenuBar bar;
  MenuItem* header = nullptr;
  MenuGroup* shared = nullptr;
};

TEST_F(Menus, ChoosesByFullPathAndByUniqueText) {
  EXPECT_EQ(bar.choose("Object > Path > Add Arrowhead").name, "Alpha Arrow");
  // "Add Arrowhead" appears once, so the bare text picks it; "Mark Ends" sits under two groups and
  // needs its path.
  EXPECT_EQ(bar.choose("Add Arrowhead").name, "Alpha Arrow");
  EXPECT_EQ(bar.choose("Help > Mark Ends").name, "Bravo Mark");
  // Spaces around the separators are optional: "Object>Path>Mark Ends" matches as the spaced path
  // does.
  EXPECT_EQ(bar.choose("Object>Path>Mark Ends").name, "Alpha Mark");
  EXPECT_EQ(bar.choose("Help > About Kezmoor Plugins > Bravo...").name, "Bravo About");
}

TEST_F(Menus, AnAmbiguousTextListsTheCandidates) {
  // Candidates are listed in the order the items were added, Alpha's before Bravo's.
  EXPECT_EQ(chooseError(bar, "Mark Ends"),
            "menu item \"Mark Ends\" is ambiguous: \"Object > Path > Mark Ends\", "
            "\"Help > Mark Ends\"; choose it by its path");
}

TEST_F(Menus, AnUnknownItemListsWhatTheMenusHold) {
  // The message begins with the choice as given and goes on to list every choosable path; rfind at
  // position 0 checks only the prefix.
  const std::string message = chooseError(bar, "Object > Path > Join");
  EXPECT_EQ(message.rfind("no menu item \"Object > Path > Join\"; the menus hold ", 0), 0u)
      << message;
  for (const char* path : {"\"Object > Path > Add Arrowhead\"", "\"Help > Mark Ends\"",
                           "\"Help > About Kezmoor Plugins > Alpha...\""})
    EXPECT_NE(message.find(path), std::string::npos) << message;
  // A header opens its submenu; it is not on the list of what can be chosen.
  EXPECT_EQ(message.find("\"Help > About Kezmoor Plugins\""), std::string::npos) << message;
  // Choosing a header by its text is refused with its own reason rather than "no menu item".
  EXPECT_NE(chooseError(bar, "About Kezmoor Plugins").find("opens a submenu"), std::string::npos);
}

TEST_F(Menus, RemovingAHeaderTakesItsSubmenuWithEveryonesItems) {
  // Removal returns the header first, then the submenu's items in the order they were added,
  // whoever owns them, and the removed group.
  const auto removal = bar.removeItem(*header);
  ASSERT_EQ(removal.items.size(), 3u);
  EXPECT_EQ(removal.items[0]->name, "About Shared");
  EXPECT_EQ(removal.items[1]->name, "Alpha About");
  EXPECT_EQ(removal.items[2]->name, "Bravo About");
  ASSERT_EQ(removal.groups.size(), 1u);
  EXPECT_EQ(removal.groups[0]->name, "About Kezmoor Plugins");

  // header and shared now point at removed objects; liveItem and liveGroup answer nullptr for
  // them, which is how a caller holding old pointers can tell.
  EXPECT_EQ(bar.liveItem(header), nullptr);
  EXPECT_EQ(bar.liveGroup(shared), nullptr);
  EXPECT_EQ(bar.findItem("Bravo About"), nullptr);
  EXPECT_EQ(bar.findGroup("About Kezmoor Plugins"), nullptr);
  EXPECT_EQ(chooseError(bar, "Bravo...").rfind("no menu item", 0), 0u);
  // The name is free again, as is the group name.
  MenuItem* again = nullptr;
  // Adding again under the removed header's name and the removed group's name succeeds, this time
  // for Bravo.
  EXPECT_EQ(bar.addItem(kBravo, "About Shared", HDI_MENU_GROUP_ABOUT, "Again",
                        HDI_MENU_ITEM_OPTION_ORDINARY, &again),
            HDI_ERR_NONE);
  MenuGroup* group = nullptr;
  EXPECT_EQ(bar.addSubmenu(kBravo, "About Kezmoor Plugins", 0, *again, &group), HDI_ERR_NONE);
}

TEST_F(Menus, NestedSubmenusGoWithTheirHeader) {
  // Bravo nests a submenu under the shared one, so removal must recurse: the 5 items are the
  // header, Alpha About, Bravo About, Bravo Inner and Bravo Deep, and the 2 groups are the shared
  // submenu and More.
  MenuItem& inner = add(bar, kBravo, "Bravo Inner", "About Kezmoor Plugins", "More");
  MenuGroup* innerGroup = nullptr;
  ASSERT_EQ(bar.addSubmenu(kBravo, "More", 0, inner, &innerGroup), HDI_ERR_NONE);
  add(bar, kBravo, "Bravo Deep", "More", "Deep");
  EXPECT_EQ(bar.choose("Deep").name, "Bravo Deep");
  EXPECT_EQ(MenuBar::joinPath(bar.displayedPath(*bar.findItem("Bravo Deep"))),
            "Help > About Kezmoor Plugins > More > Deep");
  const auto removal = bar.removeItem(*header);
  EXPECT_EQ(removal.items.size(), 5u);
  EXPECT_EQ(removal.groups.size(), 2u);
  EXPECT_EQ(bar.findItem("Bravo Deep"), nullptr);
}

TEST_F(Menus, RemovingAllOfAPlugInLeavesTheOthers) {
  // Bravo owns Bravo Mark and Bravo About; of the six items the fixture adds, four stay.
  const auto removal = bar.removeAllOf(kBravo);
  ASSERT_EQ(removal.items.size(), 2u);
  EXPECT_EQ(bar.items().size(), 4u);
  EXPECT_NE(bar.findItem("Alpha About"), nullptr);
}

TEST_F(Menus, RefusesWhatTheSuiteRefuses) {
  MenuItem* item = nullptr;
  // Each refusal has its own code: an unknown group gives NOT_FOUND, an item name another owner
  // holds gives REFUSED, and an empty name gives BAD_PARAMETER.
  EXPECT_EQ(bar.addItem(kAlpha, "X", "No Such Group", "X", HDI_MENU_ITEM_OPTION_ORDINARY, &item),
            HDI_ERR_NOT_FOUND);
  EXPECT_EQ(bar.addItem(kBravo, "Alpha Mark", "Help", "X", HDI_MENU_ITEM_OPTION_ORDINARY, &item),
            HDI_ERR_REFUSED);
  EXPECT_EQ(bar.addItem(kAlpha, "", "Help", "X", HDI_MENU_ITEM_OPTION_ORDINARY, &item),
            HDI_ERR_BAD_PARAMETER);
  MenuGroup* group = nullptr;
  // A header that already opens a submenu cannot open another, and a submenu cannot take a group
  // name already in use, here the built-in Help.
  EXPECT_EQ(bar.addSubmenu(kAlpha, "Another", 0, *header, &group), HDI_ERR_REFUSED);
  EXPECT_EQ(bar.addSubmenu(kAlpha, "Help", 0, *bar.findItem("Alpha Mark"), &group),
            HDI_ERR_REFUSED);
}

TEST_F(Menus, CountsBuiltInGroupsFirstThenAddedOnes) {
  const auto groups = bar.groups();
  // groups() lists built-in groups, owner 0, before added ones; the fixture adds one group, so
  // every entry but the last is built in.
  ASSERT_GE(groups.size(), 4u);
  EXPECT_EQ(groups.back()->name, "About Kezmoor Plugins");
  int builtIn = 0;
  for (const MenuGroup* g : groups) builtIn += g->owner == 0 ? 1 : 0;
  EXPECT_EQ(builtIn, static_cast<int>(groups.size()) - 1);
  EXPECT_NE(bar.findGroup(HDI_MENU_GROUP_ABOUT), nullptr);
  EXPECT_NE(bar.findGroup("Object Arrange"), nullptr);
  // items() keeps the order of addition, so the fixture's first item leads.
  EXPECT_EQ(bar.items().front()->name, "Alpha Arrow");
}

TEST_F(Menus, SeparatorsCannotBeChosen) {
  // A separator carries empty text, so its would-be path "Help > " matches nothing and choose
  // reports it as unknown.
  add(bar, kAlpha, "Alpha Line", "Help", "", HDI_MENU_ITEM_OPTION_SEPARATOR);
  EXPECT_EQ(chooseError(bar, "Help > ").rfind("no menu item", 0), 0u);
}

}  // namespace
