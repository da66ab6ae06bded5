#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fake_kit.hpp"
#include "request_probe.hpp"
#include "row_name.hpp"
#include "test_certificate.hpp"
#include "test_server.hpp"

namespace kit_web_test {

// An HTTPS server for "update.test" on 127.0.0.1, trusted and resolved through the network
// settings, and a main queue that runs nothing until the test dispatches.
class WebRequestTest : public ::testing::Test {
 public:
  // Made once for all tests.
  static std::unique_ptr<TestCertificate> trusted;
  // Same name, another key: not in the trust file.
  static std::unique_ptr<TestCertificate> stranger;
  // Another name, in the trust file.
  static std::unique_ptr<TestCertificate> misnamed;
  static std::unique_ptr<TempFolder> folder;
  static std::string trustFile;

 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Starts the server and points "update.test" at it; call after adding routes.
  void startServer();
  // Also resolves "update.test" at this port to 127.0.0.1.
  void alsoResolve(int port);
  std::string url(const std::string& pathAndQuery = "/check/currentversion.php?p=TOLV") const;

  // Starts the probe's request, waits for its outcome and dispatches it.
  static void runToOutcome(Probe& probe);

  std::unique_ptr<TestServer> server;
};

}  // namespace kit_web_test
