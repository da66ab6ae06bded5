/*
 * Sets up the shared fixture for the request tests. Once per suite it builds three certificates
 * and a trust file holding trusted's and misnamed's PEM. Before each test it resets the fake kit,
 * the main queue and the request timeouts, and builds a server for the trusted certificate. Tests
 * then add routes, call startServer, and call runToOutcome, which starts the probe's request and
 * dispatches what it posts. Teardown aborts every request before checking the queue holds nothing
 * and destroying the server.
 */
#include "web_fixture.hpp"

#include <stdlib.h>

#include <fstream>

#include "request_registry.hpp"
#include "request_timeouts.hpp"

namespace kit_web_test {

std::unique_ptr<TestCertificate> WebRequestTest::trusted;
std::unique_ptr<TestCertificate> WebRequestTest::stranger;
std::unique_ptr<TestCertificate> WebRequestTest::misnamed;
std::unique_ptr<TempFolder> WebRequestTest::folder;
std::string WebRequestTest::trustFile;

void WebRequestTest::SetUpTestSuite() {
  // The server is reached directly, whatever proxy the machine sets.
  for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    unsetenv(name);
  }
  trusted = std::make_unique<TestCertificate>("update.test");
  stranger = std::make_unique<TestCertificate>("update.test");
  misnamed = std::make_unique<TestCertificate>("elsewhere.test");
  folder = std::make_unique<TempFolder>();
  trustFile = folder->file("trusted.pem");
  const std::filesystem::path misnamedFile = folder->file("misnamed.pem");
  trusted->writePem(trustFile);
  misnamed->writePem(misnamedFile);
  // Appends misnamed's PEM to the trust file, so the file accepts trusted and misnamed but never
  // stranger; TrustTest's cases rely on exactly this mix.
  std::ofstream(trustFile, std::ios::binary | std::ios::app)
      << std::ifstream(misnamedFile, std::ios::binary).rdbuf();
}

void WebRequestTest::TearDownTestSuite() {
  folder.reset();
  trusted.reset();
  stranger.reset();
  misnamed.reset();
}

void WebRequestTest::SetUp() {
  // A fresh FakeKit per test keeps resolve entries, host and system versions from one test out of
  // the next.
  fakeKit() = FakeKit{};
  fakeKit().network.trustFile = trustFile;
  mainQueue().reset();
  // Cleared here and again in TearDown, so a subclass that sets its own timeouts after this SetUp,
  // as TimeoutTest does, affects only its own tests.
  hdi::core::internal::setRequestTimeouts({});
  server = std::make_unique<TestServer>(trusted.get());
}

void WebRequestTest::TearDown() {
  // Requests are aborted before the held count is checked and before the server goes away, so no
  // request still holds the queue when the check runs.
  hdi::core::internal::abortAllRequests();
  EXPECT_EQ(mainQueue().held(), 0);
  server.reset();
  hdi::core::internal::setRequestTimeouts({});
}

void WebRequestTest::startServer() {
  server->start();
  alsoResolve(server->port());
}

void WebRequestTest::alsoResolve(int port) {
  fakeKit().network.resolve.push_back("update.test:" + std::to_string(port) + ":127.0.0.1");
}

std::string WebRequestTest::url(const std::string& pathAndQuery) const {
  return "https://update.test:" + std::to_string(server->port()) + pathAndQuery;
}

void WebRequestTest::runToOutcome(Probe& probe) {
  ASSERT_NE(probe.request, nullptr);
  probe.request->start();
  // The outcome is posted to the main queue, which runs nothing until this dispatch, so the
  // probe's outcomes are filled only after the wait.
  mainQueue().waitForPost();
  mainQueue().dispatch();
}

}  // namespace kit_web_test
