// The fake host's menus against the real host's: items and submenus added, found, counted and
// removed, with the answers to stale handles and bad arguments. The real host has more
// built-in groups than the fake, so group counts are compared as what an addition or a removal
// changed.
#include <sstream>
#include <string>

#include "abi/hdi_menu_suite.h"
#include "hosts.hpp"
#include "row_name.hpp"

namespace conformance {
namespace {

// The menu suite on one host, with what each call answered written down.
class Menus {
 public:
  // The suite comes from host.suite, which fails the test and throws when the host lacks it. The
  // group count taken here is the baseline that groups() subtracts.
  explicit Menus(Host& host)
      : host_(host), menus_(host.suite<HdiMenuSuite>(HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION)) {
    groupsAtStart_ = groupCount();
  }

  // The handle starts null, so a failed add logs ", no item" and returns null. Later steps then
  // pass that null on, and its answers are logged as well.
  HdiMenuItemHandle add(const char* name, const char* group, const char* text = "Text") {
    HdiMenuItemHandle item = nullptr;
    log_ << "add " << name << ": "
         << said(menus_.addMenuItem(host_.plugin(), name, group, text,
                                    HDI_MENU_ITEM_OPTION_ORDINARY, &item))
         << (item != nullptr ? "" : ", no item") << "\n";
    return item;
  }
  // Works like add: a group that was not made logs ", no group" and the null handle is returned
  // for later steps.
  HdiMenuGroupHandle submenu(const char* name, HdiMenuItemHandle header) {
    HdiMenuGroupHandle group = nullptr;
    log_ << "submenu " << name << ": "
         << said(menus_.addMenuGroupAsSubMenu(host_.plugin(), name, HDI_MENU_GROUP_OPTION_SUBMENU,
                                              header, &group))
         << (group != nullptr ? "" : ", no group") << "\n";
    return group;
  }
  void remove(HdiMenuItemHandle item) {
    log_ << "remove: " << said(menus_.removeMenuItem(item)) << "\n";
  }
  // A name or text is printed only when its answer is none, because the pointer is not set
  // otherwise. A stale handle logs just the two error words.
  void item(HdiMenuItemHandle item) {
    const char* name = nullptr;
    const char* text = nullptr;
    const HdiErr nameErr = menus_.getItemName(item, &name);
    const HdiErr textErr = menus_.getItemText(item, &text);
    log_ << "item name " << said(nameErr) << " " << (nameErr == HDI_ERR_NONE ? name : "")
         << ", text " << said(textErr) << " " << (textErr == HDI_ERR_NONE ? text : "") << "\n";
  }
  void group(HdiMenuGroupHandle group) {
    const char* name = nullptr;
    const HdiErr err = menus_.getMenuGroupName(group, &name);
    log_ << "group name " << said(err) << " " << (err == HDI_ERR_NONE ? name : "") << "\n";
  }
  // Every live item by index, and what the indexes past the ends answer.
  void items() {
    // The count starts at -1. If counting fails without writing, the log shows -1, the loop runs
    // zero times, and the after-the-end query uses index -1 too.
    std::int32_t count = -1;
    log_ << "count items: " << said(menus_.countMenuItems(&count)) << " " << count << ":";
    for (std::int32_t i = 0; i < count; ++i) {
      HdiMenuItemHandle at = nullptr;
      const char* name = nullptr;
      const HdiErr err = menus_.getNthMenuItem(i, &at);
      // The name lookup runs even when fetching the index failed. A handle that has no name then
      // shows as "(gone)".
      log_ << " " << said(err) << " "
           << (menus_.getItemName(at, &name) == HDI_ERR_NONE ? name : "(gone)");
    }
    // With a count of 2, this asks for indexes -1 and 2, one on each side of the valid 0 to 1, and
    // logs both answers.
    HdiMenuItemHandle outside = nullptr;
    log_ << "; before " << said(menus_.getNthMenuItem(-1, &outside)) << ", after "
         << said(menus_.getNthMenuItem(count, &outside)) << "\n";
  }
  // The groups added since the start, by index.
  void groups() {
    const std::int32_t count = groupCount();
    log_ << "groups added " << count - groupsAtStart_ << ":";
    // Starting at the baseline lists only the groups a case added. If there were N groups at the
    // start and two were added, indexes N and N+1 are listed.
    for (std::int32_t i = groupsAtStart_; i < count; ++i) {
      HdiMenuGroupHandle at = nullptr;
      const char* name = nullptr;
      // This answer is not logged. A failure shows up as "(gone)" through the name lookup that
      // follows.
      menus_.getNthMenuGroup(i, &at);
      log_ << " " << (menus_.getMenuGroupName(at, &name) == HDI_ERR_NONE ? name : "(gone)");
    }
    HdiMenuGroupHandle outside = nullptr;
    log_ << "; before " << said(menus_.getNthMenuGroup(-1, &outside)) << ", after "
         << said(menus_.getNthMenuGroup(count, &outside)) << "\n";
  }

  const HdiMenuSuite& suite() const { return menus_; }
  Host& host() { return host_; }
  std::ostringstream& log() { return log_; }
  std::string seen() const { return log_.str(); }

 private:
  // The call's answer is ignored, so a failure counts as 0.
  std::int32_t groupCount() const {
    std::int32_t count = 0;
    menus_.countMenuGroups(&count);
    return count;
  }

  Host& host_;
  const HdiMenuSuite& menus_;
  std::int32_t groupsAtStart_ = 0;
  std::ostringstream log_;
};

using Steps = void (*)(Menus&);

struct MenuCase {
  const char* name;
  Steps steps;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuConformance : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuConformance, TheFakeHostAnswersAsTheRealOne) {
  // Each host gets its own Menus and log, and *host lives until the lambda returns. The two logs
  // are compared as whole strings, so any difference in an answer, an order or a name shows up.
  const auto play = [](std::unique_ptr<Host> host) {
    Menus menus(*host);
    GetParam().steps(menus);
    return menus.seen();
  };
  // C++ leaves the order of the two play calls unspecified.
  EXPECT_EQ(play(makeFakeHost()), play(makeRealHost()));
}

const MenuCase kMenuCases[] = {
    {"AddedItemsAreFoundInTheOrderAdded",
     [](Menus& m) {
       m.item(m.add("First", HDI_MENU_GROUP_ABOUT, "First..."));
       m.item(m.add("Second", HDI_MENU_GROUP_OBJECT_PATHS, "Second"));
       m.items();
     }},
    {"AnUnknownGroupIsNotFound",
     [](Menus& m) {
       m.add("Lost", "No Such Group");
       m.items();
     }},
    {"ATakenNameIsRefused",
     [](Menus& m) {
       m.add("Twice", HDI_MENU_GROUP_ABOUT);
       // The same name is tried again, this time in another group.
       m.add("Twice", HDI_MENU_GROUP_OBJECT_PATHS);
       m.items();
     }},
    {"ARemovedItemIsGoneAndItsNameFree",
     [](Menus& m) {
       const HdiMenuItemHandle gone = m.add("Gone", HDI_MENU_GROUP_ABOUT);
       m.add("Stays", HDI_MENU_GROUP_ABOUT);
       m.remove(gone);
       // The handle is used after its item was removed, and then removed a second time, so the
       // answers to a stale handle are logged.
       m.item(gone);
       m.remove(gone);
       m.items();
       // The removed name is added again, with new text.
       m.item(m.add("Gone", HDI_MENU_GROUP_ABOUT, "Again"));
       m.items();
     }},
    {"ASubmenuHangsFromItsHeader",
     [](Menus& m) {
       const HdiMenuItemHandle header = m.add("Header", HDI_MENU_GROUP_ABOUT);
       m.group(m.submenu("Shared", header));
       m.item(m.add("Inside", "Shared"));
       m.groups();
       m.items();
     }},
    {"AHeaderTakesOneSubmenuAndAGroupNameOneGroup",
     [](Menus& m) {
       const HdiMenuItemHandle header = m.add("Header", HDI_MENU_GROUP_ABOUT);
       const HdiMenuItemHandle other = m.add("Other", HDI_MENU_GROUP_ABOUT);
       m.submenu("Shared", header);
       m.submenu("Second", header);
       // The same submenu name is tried with another header, then a built-in group's name is tried
       // as a submenu.
       m.submenu("Shared", other);
       m.submenu(HDI_MENU_GROUP_ABOUT, other);
       m.groups();
     }},
    {"RemovingTheHeaderTakesTheSubmenuAndItsItems",
     [](Menus& m) {
       const HdiMenuItemHandle header = m.add("Header", HDI_MENU_GROUP_ABOUT);
       const HdiMenuGroupHandle group = m.submenu("Shared", header);
       const HdiMenuItemHandle inside = m.add("Inside", "Shared");
       const HdiMenuItemHandle deeper = m.add("Deeper", "Shared");
       m.submenu("Nested", deeper);
       const HdiMenuItemHandle nested = m.add("Nested Item", "Nested");
       // The header is removed, then the submenu, an item inside it and an item two levels down
       // are asked for.
       m.remove(header);
       m.group(group);
       m.item(inside);
       m.item(nested);
       m.groups();
       m.items();
       // Adds to the removed submenu by its name, then reuses that name under a new header.
       m.add("Late", "Shared");
       m.group(m.submenu("Shared", m.add("New Header", HDI_MENU_GROUP_ABOUT)));
     }},
    {"ASubmenuNeedsALiveHeader",
     [](Menus& m) {
       const HdiMenuItemHandle header = m.add("Header", HDI_MENU_GROUP_ABOUT);
       m.remove(header);
       m.submenu("Orphan", header);
       // Tries a header that was removed, then no header at all.
       m.submenu("Orphan", nullptr);
       m.groups();
     }},
    {"BadArgumentsAreRefusedAsBadParameters",
     [](Menus& m) {
       const HdiMenuSuite& s = m.suite();
       const HdiPluginRef self = m.host().plugin();
       HdiMenuItemHandle item = nullptr;
       HdiMenuGroupHandle group = nullptr;
       const HdiMenuItemHandle header = m.add("Header", HDI_MENU_GROUP_ABOUT);
       std::int32_t count = 0;
       // Each call passes null for exactly one argument, and all the answers are written on one
       // line.
       m.log() << said(s.addMenuItem(nullptr, "A", HDI_MENU_GROUP_ABOUT, "A", 1, &item)) << " "
               << said(s.addMenuItem(self, nullptr, HDI_MENU_GROUP_ABOUT, "A", 1, &item)) << " "
               << said(s.addMenuItem(self, "A", nullptr, "A", 1, &item)) << " "
               << said(s.addMenuItem(self, "A", HDI_MENU_GROUP_ABOUT, nullptr, 1, &item)) << " "
               << said(s.addMenuItem(self, "A", HDI_MENU_GROUP_ABOUT, "A", 1, nullptr)) << " "
               << said(s.addMenuGroupAsSubMenu(nullptr, "G", 1, header, &group)) << " "
               << said(s.addMenuGroupAsSubMenu(self, nullptr, 1, header, &group)) << " "
               << said(s.addMenuGroupAsSubMenu(self, "G", 1, header, nullptr)) << " "
               << said(s.getItemText(header, nullptr)) << " "
               << said(s.getItemName(header, nullptr)) << " " << said(s.countMenuItems(nullptr))
               << " " << said(s.getNthMenuItem(0, nullptr)) << " "
               << said(s.countMenuGroups(nullptr)) << " " << said(s.getNthMenuGroup(0, nullptr))
               << " " << said(s.removeMenuItem(nullptr)) << "\n";
       s.countMenuGroups(&count);
       // Index count - 1 is the last existing group, so only the null out-pointer makes the next
       // call a bad one.
       s.getNthMenuGroup(count - 1, &group);
       m.log() << said(s.getMenuGroupName(group, nullptr)) << "\n";
       // Listing items and groups afterwards shows whether any of the refused calls added
       // something.
       m.items();
       m.groups();
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, MenuConformance, testing::ValuesIn(kMenuCases),
                         test_common::RowName());

}  // namespace
}  // namespace conformance
