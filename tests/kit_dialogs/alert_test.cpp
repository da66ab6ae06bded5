/*
 * Checks how showAlert reaches the user: through the host's window suite as a blocking alert, or
 * as a debugger line when the host refuses the alert or has no window suite.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "abi/hdi_window_suite.h"
#include "dialog_fixture.hpp"
#include "hdi/core/alert.hpp"

namespace {

using dialogs_test::DialogTest;
using kit_test::KitTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(DialogTest, AlertCarriesTheHostsTitleTheWarningIconAndTheTextAsItIs) {
  const std::string text =
      "Are you sure you want to disable this? Update checks to this version of Tolvenrade are "
      "recommended at least every 7 days.";
  hdi::core::showAlert(text);
  hdi::core::showAlert("This product was built using Hot Door CORE ; (http://x)\n");
  ASSERT_EQ(windows().alerts.size(), 2u);
  // The title comes from the host, since showAlert takes only the text.
  EXPECT_EQ(windows().alerts[0].title, "Adobe Illustrator");
  EXPECT_EQ(windows().alerts[0].icon, HDI_ICON_WARNING);
  EXPECT_EQ(windows().alerts[0].text, text);
  // The text is passed unchanged, its trailing newline included.
  EXPECT_EQ(windows().alerts[1].text, "This product was built using Hot Door CORE ; (http://x)\n");
  EXPECT_THAT(host.debugOutput, IsEmpty());
}

TEST_F(DialogTest, AlertReturnsOnlyWhenTheUserHasDismissedIt) {
  // Runs while the alert is open, so its timeline entry falls between the alert and showAlert's
  // return.
  host.windows.duringAlert = [&](const kit_test::FakeAlert&) {
    host.timeline.push_back("user reads the alert");
  };
  hdi::core::showAlert(
      "Update checks to this version of Tolvenrade are recommended at least "
      "every 7 days.");
  host.timeline.push_back("showAlert returned");
  EXPECT_THAT(host.timeline,
              ElementsAre("alert Update checks to this version of Tolvenrade are recommended at "
                          "least every 7 days.",
                          "user reads the alert", "showAlert returned"));
}

TEST_F(DialogTest, AlertTheHostRefusesGoesToTheDebugger) {
  host.failingCalls.insert("alert");
  // A refused alert becomes one debugger line with a newline added.
  hdi::core::showAlert("General error: 1398097477");
  EXPECT_THAT(host.debugOutput, ElementsAre("General error: 1398097477\n"));
}

TEST_F(KitTest, AlertWithoutTheWindowSuiteGoesToTheDebugger) {
  host.missingSuites.insert(HDI_WINDOW_SUITE);
  // Startup still succeeds with the window suite missing; only the alert falls back to the
  // debugger.
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  hdi::core::showAlert("General error: 1398097477");
  EXPECT_THAT(host.debugOutput, ElementsAre("General error: 1398097477\n"));
  EXPECT_THAT(host.windows.alerts, IsEmpty());
}

}  // namespace
