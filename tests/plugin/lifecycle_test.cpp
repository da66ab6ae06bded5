// The plug-in's start and stop, as the host drives them.
#include "plugin/plugin.hpp"
#include "plugin_fixture.hpp"
#include "support/process_objects.hpp"

namespace plugin_test {
namespace {

// The result is the index of the first matching entry, or -1. This makes an ordering check against
// a missing entry fail instead of passing.
int timelineIndex(const kit_test::FakeHost& host, const std::string& entry) {
  for (std::size_t i = 0; i < host.timeline.size(); ++i) {
    if (host.timeline[i] == entry) return static_cast<int>(i);
  }
  return -1;
}

TEST(PluginLifecycle, TheFirstStartMakesTheObjectsNamesThePluginAndAddsTheCommand) {
  kit_test::FakeHost host;
  ASSERT_EQ(host.startup(), 0);

  ASSERT_NE(gPlugin, nullptr);
  ASSERT_NE(gAbout, nullptr);
  ASSERT_NE(gPrefs, nullptr);
  // The About object must hold the same preferences object as the global, not a copy of its own.
  EXPECT_EQ(gAbout->prefs, gPrefs);
  EXPECT_NE(gPlugin->corePlugin, nullptr);
  EXPECT_FALSE(gPlugin->addArrowheadItem.isEmpty());
  EXPECT_EQ(gPlugin->addArrowheadItem.text(), "Add Arrowhead");

  const kit_test::FakeMenuItem* item = host.menuItem(kAddArrowheadItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->group, "Objects Paths Popup");
  EXPECT_EQ(item->text, "Add Arrowhead");
  const int named = timelineIndex(host, "setPluginName Tolvenrade");
  ASSERT_GE(named, 0);
  // If the addMenuItem entry is missing, its index is -1. Since named is at least 0, the check
  // fails, so naming must come strictly before the item is added.
  EXPECT_LT(named, timelineIndex(host, std::string("addMenuItem ") + kAddArrowheadItem));

  // The shutdown notification is sent before shutdown(), in the order the host uses.
  host.notify(HDI_NOTIFIER_APP_SHUTDOWN);
  host.shutdown();
}

TEST(PluginLifecycle, ShutdownDeletesEverythingButLeavesTheCommandInTheMenu) {
  kit_test::FakeHost host;
  ASSERT_EQ(host.startup(), 0);
  ASSERT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), 0);
  ASSERT_EQ(host.notify(HDI_NOTIFIER_APP_SHUTDOWN), 0);
  ASSERT_EQ(host.shutdown(), 0);

  // Shutdown resets all three globals to null. ThePluginCanStartAgainAfterAFullStop depends on
  // this for its second start.
  EXPECT_EQ(gPlugin, nullptr);
  EXPECT_EQ(gAbout, nullptr);
  EXPECT_EQ(gPrefs, nullptr);
  const kit_test::FakeMenuItem* item = host.menuItem(kAddArrowheadItem);
  ASSERT_NE(item, nullptr);
  // The item is still present and not marked removed.
  EXPECT_FALSE(item->removed);
}

TEST(PluginLifecycle, AHostThatQuitsDuringItsOwnStartStopsThePluginCleanly) {
  kit_test::FakeHost host;
  ASSERT_EQ(host.startup(), 0);
  // No application-started notification ever came.
  EXPECT_EQ(host.notify(HDI_NOTIFIER_APP_SHUTDOWN), 0);
  EXPECT_EQ(host.shutdown(), 0);
  EXPECT_EQ(gPlugin, nullptr);
}

TEST(PluginLifecycle, ThePluginCanStartAgainAfterAFullStop) {
  // Two complete cycles run in one process, each with a fresh FakeHost. This catches globals or
  // registrations left over from the first run.
  for (int run = 0; run < 2; ++run) {
    kit_test::FakeHost host;
    ASSERT_EQ(host.startup(), 0);
    // One open, selected two-point path runs from (0,0) to (10,0).
    host.addPath({kit_test::segment(0, 0), kit_test::segment(10, 0)}, false, HDI_ART_SELECTED);
    ASSERT_EQ(host.choose(kAddArrowheadItem), 0);
    // The two arts are the original path plus the one arrowhead created for it.
    EXPECT_EQ(host.arts.size(), 2u) << "run " << run;
    host.notify(HDI_NOTIFIER_APP_SHUTDOWN);
    host.shutdown();
  }
}

}  // namespace
}  // namespace plugin_test
