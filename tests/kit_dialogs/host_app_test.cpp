/*
 * Checks HostApp's view of the host: its major version from the runtime suite, its platform bits,
 * and opening a link in the host's browser, with the fallbacks when a call fails or a suite is
 * missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "abi/hdi_runtime_suite.h"
#include "dialog_fixture.hpp"
#include "hdi/core/host_app.hpp"

namespace {

using dialogs_test::DialogTest;
using hdi::core::HostApp;
using kit_test::KitTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLink[] = "http://www.example.com/software/plugins/win/Tolvenrade16-21x64.zip";

TEST_F(DialogTest, MajorVersionComesFromTheRuntimeSuite) {
  host.appVersion[0] = 17;
  host.appVersion[1] = 4;
  EXPECT_EQ(HostApp::instance()->hostMajorVersion(), 17);
  host.appVersion[0] = 21;
  // The version is read again on each call, so the change shows at once.
  EXPECT_EQ(HostApp::instance()->hostMajorVersion(), 21);
}

TEST_F(DialogTest, MajorVersionIsZeroWhenTheHostDoesNotSay) {
  host.failingCalls.insert("getAppVersion");
  // A failed version call yields 0 rather than an error.
  EXPECT_EQ(HostApp::instance()->hostMajorVersion(), 0);
}

TEST_F(KitTest, MajorVersionIsZeroWithoutTheRuntimeSuite) {
  host.missingSuites.insert(HDI_RUNTIME_SUITE);
  // Startup succeeds without the runtime suite; only the version falls back to 0.
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_EQ(HostApp::instance()->hostMajorVersion(), 0);
}

TEST_F(DialogTest, PlatformIsSixtyFourBits) {
  EXPECT_EQ(HostApp::instance()->platformBits(), 64);
}

TEST_F(DialogTest, UrlOpensWhenTheHostHasABrowser) {
  EXPECT_TRUE(HostApp::instance()->openUrl(kLink));
  EXPECT_THAT(host.openedUrls, ElementsAre(kLink));
}

TEST_F(DialogTest, UrlIsNotOpenedWithoutABrowser) {
  host.browserAvailable = false;
  EXPECT_FALSE(HostApp::instance()->openUrl(kLink));
  EXPECT_THAT(host.openedUrls, IsEmpty());
}

TEST_F(KitTest, UrlIsNotOpenedWithoutTheUrlSuite) {
  host.missingSuites.insert(HDI_URL_SUITE);
  ASSERT_EQ(host.startup(), HDI_ERR_NONE);
  EXPECT_FALSE(HostApp::instance()->openUrl(kLink));
  EXPECT_THAT(host.openedUrls, IsEmpty());
}

}  // namespace
