// What the host and its system report to plug-ins: versions, browser and
// network settings, through the runtime, URL and system suites.
#include <gtest/gtest.h>

#include <thread>

#include "host/app/platform.hpp"
#include "test_support.hpp"

namespace {

// Looks up a suite table by name and version through the basic suite and views it as Table. The
// caller must pick the Table type that matches the name and version it asks for.
template <class Table>
const Table* acquire(const char* name, std::int32_t version) {
  const void* table = nullptr;
  EXPECT_EQ(host::basicSuite().acquireSuite(name, version, &table), HDI_ERR_NONE) << name;
  return static_cast<const Table*>(table);
}

// Host versions need exactly three dot-separated non-negative numbers. OS versions take two or
// three, and a missing third part reads as 0, so "6.1" gives 6, 1, 0.
TEST(Platform, ParsesVersions) {
  const host::Version h = host::parseHostVersion("17.1.2");
  EXPECT_EQ(h.major, 17);
  EXPECT_EQ(h.minor, 1);
  EXPECT_EQ(h.third, 2);
  const host::Version os = host::parseOsVersion("6.1");
  EXPECT_EQ(os.major, 6);
  EXPECT_EQ(os.third, 0);
  EXPECT_EQ(host::parseOsVersion("6.1.1").third, 1);
  for (const char* bad : {"", "21", "21.0", "21.0.0.0", "21..0", "a.b.c", "-1.0.0", "21.0.x"})
    EXPECT_THROW(host::parseHostVersion(bad), std::invalid_argument) << bad;
  for (const char* bad : {"10", "10.", "10.0.0.1", "ten.0"})
    EXPECT_THROW(host::parseOsVersion(bad), std::invalid_argument) << bad;
}

TEST(Platform, ChecksTheShapeOfResolveEntries) {
  for (const char* good : {"update.example.com:443:127.0.0.1", "localhost:8443:[::1]",
                           "a-b.c:1:::1", "x:65535:10.0.0.2"})
    EXPECT_NO_THROW(host::checkResolveEntry(good)) << good;
  for (const char* bad :
       {"", "example.com", "example.com:443", ":443:127.0.0.1", "example.com:0:127.0.0.1",
        "example.com:65536:127.0.0.1", "example.com:https:127.0.0.1", "example.com:443:localhost",
        "exa mple.com:443:127.0.0.1", "example.com:443:999.0.0.1"})
    EXPECT_THROW(host::checkResolveEntry(bad), std::invalid_argument) << bad;
}

// The file must exist and hold a PEM certificate block; both plain text and a missing file throw
// invalid_argument.
TEST(Platform, AcceptsOnlyATrustFileWithACertificate) {
  hosttest::TempDir dir;
  const auto good =
      dir.write("ca.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
  const auto bad = dir.write("notes.txt", "not a certificate");
  EXPECT_NO_THROW(host::checkTrustFile(good));
  EXPECT_THROW(host::checkTrustFile(bad), std::invalid_argument);
  EXPECT_THROW(host::checkTrustFile(dir.file("missing.pem")), std::invalid_argument);
}

TEST(Platform, PlugInsReadTheHostsVersionFromAnyThread) {
  hosttest::Harness h;
  // Until the session sets a version, the reported one is 21.0.0.
  const auto* runtime = acquire<HdiRuntimeSuite>(HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION);
  std::int32_t major = 0, minor = 0, revision = 0;
  ASSERT_EQ(runtime->getAppVersion(&major, &minor, &revision), HDI_ERR_NONE);
  EXPECT_EQ(major, 21);
  EXPECT_EQ(minor, 0);
  EXPECT_EQ(revision, 0);
  h.session.setHostVersion("17.2.1");
  // err starts at a value the call does not give on success, so HDI_ERR_NONE proves the call ran
  // on the other thread. The version set just before is already visible there.
  HdiErr err = HDI_ERR_REFUSED;
  std::thread([&] { err = runtime->getAppVersion(&major, &minor, &revision); }).join();
  EXPECT_EQ(err, HDI_ERR_NONE);
  EXPECT_EQ(major, 17);
  EXPECT_EQ(minor, 2);
  EXPECT_EQ(revision, 1);
  // Each output pointer is required; a null one is a bad parameter.
  EXPECT_EQ(runtime->getAppVersion(nullptr, &minor, &revision), HDI_ERR_BAD_PARAMETER);
  EXPECT_EQ(h.events("host version set")[0].text("version"), "17.2.1");
}

TEST(Platform, SystemSuiteTwoAddsTheOsVersionAndNetworkSettings) {
  hosttest::Harness h;
  const auto* system = acquire<HdiSystemSuite2>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2);
  const void* none = nullptr;
  // Asking for version 3 of the system suite fails, while version 2 is found.
  EXPECT_EQ(host::basicSuite().acquireSuite(HDI_SYSTEM_SUITE, 3, &none), HDI_ERR_SUITE_NOT_FOUND);
  std::int64_t seconds = 0;
  EXPECT_EQ(system->getTimeNow(&seconds), HDI_ERR_NONE);
  std::int32_t major = 0, minor = 0, sp = 0;
  ASSERT_EQ(system->getOsVersion(&major, &minor, &sp), HDI_ERR_NONE);
  EXPECT_EQ(major, 10);
  EXPECT_EQ(minor, 0);
  EXPECT_EQ(sp, 0);
  // Changing the OS version takes effect on the next call through the same table.
  h.session.setOsVersion("6.1.1");
  system->getOsVersion(&major, &minor, &sp);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(sp, 1);

  // The outputs start at values the call must overwrite: with nothing configured, trust becomes
  // null and count becomes 0.
  const char* trust = "unset";
  const char* const* resolve = nullptr;
  std::int32_t count = -1;
  ASSERT_EQ(system->getNetworkSettings(&trust, &resolve, &count), HDI_ERR_NONE);
  EXPECT_EQ(trust, nullptr);
  EXPECT_EQ(count, 0);
  h.host.platform().setTrustFile("/etc/test-ca.pem");
  h.host.platform().addResolveEntry("update.example.com:443:127.0.0.1");
  h.host.platform().addResolveEntry("www.example.com:80:127.0.0.1");
  ASSERT_EQ(system->getNetworkSettings(&trust, &resolve, &count), HDI_ERR_NONE);
  EXPECT_STREQ(trust, "/etc/test-ca.pem");
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(resolve[0], "update.example.com:443:127.0.0.1");
  EXPECT_STREQ(resolve[1], "www.example.com:80:127.0.0.1");
  // What was handed out stays as it was when more entries come.
  const char* const* handedOut = resolve;
  h.host.platform().addResolveEntry("third.example.com:443:127.0.0.1");
  EXPECT_STREQ(handedOut[0], "update.example.com:443:127.0.0.1");
  EXPECT_STREQ(handedOut[1], "www.example.com:80:127.0.0.1");
  ASSERT_EQ(system->getNetworkSettings(&trust, &resolve, &count), HDI_ERR_NONE);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(resolve[2], "third.example.com:443:127.0.0.1");
  EXPECT_EQ(system->getNetworkSettings(&trust, nullptr, &count), HDI_ERR_BAD_PARAMETER);
}

TEST(Platform, TheBrowserCanBeTakenAway) {
  hosttest::Harness h;
  const auto* url = acquire<HdiUrlSuite>(HDI_URL_SUITE, HDI_URL_SUITE_VERSION);
  HdiBool available = 0;
  ASSERT_EQ(url->isBrowserAvailable(&available), HDI_ERR_NONE);
  EXPECT_EQ(available, 1);
  EXPECT_EQ(url->openUrl("http://example.com/"), HDI_ERR_NONE);
  // With browser none, availability reads 0 and opening a URL is refused; a null URL is a bad
  // parameter either way.
  h.session.setBrowser("none");
  url->isBrowserAvailable(&available);
  EXPECT_EQ(available, 0);
  EXPECT_EQ(url->openUrl("http://example.com/two"), HDI_ERR_REFUSED);
  EXPECT_EQ(url->openUrl(nullptr), HDI_ERR_BAD_PARAMETER);
  // A browser name the session does not accept throws.
  EXPECT_THROW(h.session.setBrowser("firefox"), std::exception);
  HdiErr fromThread = HDI_ERR_NONE;
  // openUrl answers HDI_ERR_WRONG_THREAD when called from a thread other than the one the harness
  // runs on.
  std::thread([&] { fromThread = url->openUrl("http://example.com/"); }).join();
  EXPECT_EQ(fromThread, HDI_ERR_WRONG_THREAD);
  // Only the first URL was opened and only the second was refused. The null call and the
  // wrong-thread call record neither, and the refused URL never shows in the output as opened.
  EXPECT_EQ(h.events("url opened").size(), 1u);
  EXPECT_EQ(h.events("url refused").size(), 1u);
  EXPECT_EQ(h.out.str().find("url opened: http://example.com/two"), std::string::npos);
}

}  // namespace
