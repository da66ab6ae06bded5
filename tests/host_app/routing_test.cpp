/*
 * Drives a host session with two fixture plug-ins, loaded in SetUp as Alpha then Bravo. Each test
 * checks two records: the text the plug-ins write to the debugger, read back with said, and the
 * JSON events the host writes to its transcript. The tests cover startup renaming and notifier
 * registration, and delivery of notifications and menu choices to the plug-in that asked. They
 * also cover removing another plug-in's menu items, the main-thread check, unloading order, and
 * suite lookup by name and exact version.
 */
#include <gtest/gtest.h>

#include "abi/hdi_notifier_suite.h"
#include "test_support.hpp"

namespace {

using hosttest::Harness;

class Routing : public testing::Test {
 protected:
  void SetUp() override {
    h.session.load(FIXTURE_ALPHA_PATH);
    h.session.load(FIXTURE_BRAVO_PATH);
  }
  Harness h;
};

TEST_F(Routing, StartupRenamesAndRegisters) {
  EXPECT_TRUE(h.said("[FixtureAlpha] startup as FixtureAlpha"));
  EXPECT_TRUE(h.said("[FixtureBravo] startup as FixtureBravo"));
  ASSERT_EQ(h.host.plugins().size(), 2u);
  // Alpha renames itself during startup, so the host lists it as "Alpha" while its library
  // properties keep the name read from the file.
  EXPECT_EQ(h.host.plugins()[0]->name, "Alpha");
  EXPECT_EQ(h.host.plugins()[0]->library.properties.name, "FixtureAlpha");

  const auto named = h.events("plugin named");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].text("previous"), "FixtureAlpha");
  EXPECT_EQ(named[0].text("name"), "Alpha");
  const auto registered = h.events("notifier registered");
  // Registrations arrive in load order; the third is Bravo's, for shutdown, and the next test
  // shows Bravo gets no started notice.
  ASSERT_EQ(registered.size(), 3u);
  EXPECT_EQ(registered[2].text("plugin"), "FixtureBravo");
  EXPECT_EQ(registered[2].text("type"), HDI_NOTIFIER_APP_SHUTDOWN);
  // Bravo found Alpha's submenu and joined it.
  EXPECT_FALSE(h.said("[FixtureBravo] no shared submenu"));
  EXPECT_NE(h.host.menus().findItem("Bravo About"), nullptr);
}

TEST_F(Routing, NotificationsReachOnlyThePlugInsThatRegistered) {
  // started reaches only Alpha and the transcript records a single "notification sent"; quitting
  // then reaches both.
  h.session.started();
  EXPECT_TRUE(h.said("[FixtureAlpha] notified " HDI_NOTIFIER_APP_STARTED));
  EXPECT_FALSE(h.said("[FixtureBravo] notified " HDI_NOTIFIER_APP_STARTED));
  const auto sent = h.events("notification sent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].text("plugin"), "Alpha");

  h.session.quitting();
  EXPECT_TRUE(h.said("[FixtureAlpha] notified " HDI_NOTIFIER_APP_SHUTDOWN));
  EXPECT_TRUE(h.said("[FixtureBravo] notified " HDI_NOTIFIER_APP_SHUTDOWN));
  EXPECT_FALSE(h.said("[FixtureAlpha] globals lost"));
  EXPECT_FALSE(h.said("[FixtureBravo] globals lost"));
}

TEST_F(Routing, AnErrorAnswerIsReportedInDecimalAndAsCharacters) {
  h.session.quitting();  // Bravo answers its notification with 'BRAV'
  // The error code prints in decimal and as its four bytes from the most significant down:
  // 'B','R','A','V' are 0x42,0x52,0x41,0x56, and 0x42524156 is 1112686934.
  EXPECT_NE(h.err.str().find("plug-in \"FixtureBravo\" answered AI Notifier/Notify with error "
                             "1112686934 ('BRAV')"),
            std::string::npos)
      << h.err.str();
  bool found = false;
  // Only Bravo's answer to the notifier caller is checked; other message answers in the transcript
  // are skipped.
  for (const auto& e : h.events("message answered")) {
    if (e.text("plugin") != "FixtureBravo" || e.text("caller") != "AI Notifier") continue;
    found = true;
    EXPECT_EQ(e.integer("result"), 1112686934);
    EXPECT_EQ(e.text("error"), "BRAV");
  }
  EXPECT_TRUE(found);
}

TEST_F(Routing, AMenuChoiceGoesToThePlugInThatAddedTheItem) {
  // "Mark Ends" sits in both plug-ins' groups; each full path reaches only the plug-in that added
  // that item.
  h.session.choose("Help > Mark Ends");
  EXPECT_TRUE(h.said("[FixtureBravo] go Bravo Mark Ends"));
  EXPECT_FALSE(h.said("[FixtureAlpha] go Alpha Mark Ends"));
  h.session.choose("Object > Path > Mark Ends");
  EXPECT_TRUE(h.said("[FixtureAlpha] go Alpha Mark Ends"));
  h.session.choose("Bravo...");
  EXPECT_TRUE(h.said("[FixtureBravo] go Bravo About"));

  const auto choices = h.events("menu choice");
  ASSERT_EQ(choices.size(), 3u);
  // The third choice, made by bare text, is logged under its full path, which shows the fixtures'
  // shared header reads "About Fixtures".
  EXPECT_EQ(choices[2].text("path"), "Help > About Fixtures > Bravo...");
  EXPECT_EQ(choices[2].text("plugin"), "FixtureBravo");
  EXPECT_THROW(h.session.choose("Mark Ends"), host::MenuChoiceError);
  // Bare "Mark Ends" is ambiguous here, and the fixtures add no Add Arrowhead item, so both
  // choices throw.
  EXPECT_THROW(h.session.choose("Object > Path > Add Arrowhead"), host::MenuChoiceError);
}

TEST_F(Routing, RemovingTheSharedHeaderTakesTheOtherPlugInsItem) {
  // Alpha removes its own header and reports result 0. The transcript then logs the header and
  // both submenu items, the last owned by Bravo. Bravo appears under its library name because only
  // Alpha renamed itself.
  h.session.choose("Drop Shared Menu");
  EXPECT_TRUE(h.said("[FixtureAlpha] remove header: 0"));
  std::vector<std::string> removed;
  for (const auto& e : h.events("menu item removed")) removed.push_back(e.text("item"));
  EXPECT_EQ(removed,
            (std::vector<std::string>{"Alpha Fixtures Header", "Alpha About", "Bravo About"}));
  EXPECT_EQ(h.events("menu item removed")[2].text("owner"), "FixtureBravo");
  EXPECT_THROW(h.session.choose("Bravo..."), host::MenuChoiceError);
}

TEST_F(Routing, MainThreadFunctionsRefuseOtherThreads) {
  h.session.choose("Wrong Thread");
  // From another thread the plug-in reports each call's result: getPluginName and addMenuItem are
  // refused with HDI_ERR_WRONG_THREAD, while getModifierKeys and post return 0.
  const std::string wrong = std::to_string(HDI_ERR_WRONG_THREAD);
  EXPECT_TRUE(h.said("[FixtureAlpha] from a thread: getPluginName " + wrong + ", addMenuItem " +
                     wrong + ", getModifierKeys 0, post 0"))
      << h.err.str();
  // The refused addMenuItem leaves no item behind.
  EXPECT_EQ(h.host.menus().findItem("Alpha From Thread"), nullptr);
}

TEST_F(Routing, UnloadSendsShutdownAndClearsWhatThePlugInLeft) {
  h.session.unload();
  EXPECT_TRUE(h.said("[FixtureAlpha] shutdown"));
  EXPECT_TRUE(h.said("[FixtureBravo] shutdown"));
  EXPECT_TRUE(h.host.plugins().empty());
  EXPECT_TRUE(h.host.menus().items().empty());
  // Bravo goes first: the last one loaded is the first one unloaded.
  const auto unloaded = h.events("plugin unloaded");
  ASSERT_EQ(unloaded.size(), 2u);
  EXPECT_EQ(unloaded[0].text("name"), "FixtureBravo");
  // Alpha is logged under the name it gave itself at startup.
  EXPECT_EQ(unloaded[1].text("name"), "Alpha");
  // Loading again works: the names the first run took are free.
  h.session.load(FIXTURE_ALPHA_PATH);
  EXPECT_NE(h.host.menus().findItem("Alpha Mark Ends"), nullptr);
}

TEST_F(Routing, ALibraryLoadsOnlyOnce) {
  // SetUp already loaded this library, so a second load throws LoadError.
  EXPECT_THROW(h.session.load(FIXTURE_ALPHA_PATH), host::LoadError);
}

TEST(Suites, AcquireByNameAndExactVersion) {
  Harness h;
  const HdiBasicSuite& basic = host::basicSuite();
  const void* table = &basic;
  // On success acquireSuite writes the suite's table pointer and on failure it writes nullptr,
  // which is why table is reset to a non-null value before each call.
  EXPECT_EQ(basic.acquireSuite(HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION, &table), HDI_ERR_NONE);
  EXPECT_EQ(table, &host::menuSuite());
  table = &basic;
  // Versions must match exactly; one above the served version is not found.
  EXPECT_EQ(basic.acquireSuite(HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION + 1, &table),
            HDI_ERR_SUITE_NOT_FOUND);
  EXPECT_EQ(table, nullptr);
  table = &basic;
  EXPECT_EQ(basic.acquireSuite("AI Unknown Suite", 1, &table), HDI_ERR_SUITE_NOT_FOUND);
  EXPECT_EQ(table, nullptr);
  // Release needs the version the suite was acquired with: 5 succeeds, 4 is not found.
  EXPECT_EQ(basic.acquireSuite(HDI_PLUGINS_SUITE, 5, &table), HDI_ERR_NONE);
  EXPECT_EQ(basic.releaseSuite(HDI_PLUGINS_SUITE, 5), HDI_ERR_NONE);
  EXPECT_EQ(basic.releaseSuite(HDI_PLUGINS_SUITE, 4), HDI_ERR_SUITE_NOT_FOUND);
}

}  // namespace
