// What a request sends and what it makes of the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "request_timeouts.hpp"
#include "web_fixture.hpp"

namespace kit_web_test {
namespace {

using hdi::core::internal::HostVersion;
using hdi::core::internal::SystemVersion;

constexpr char kCheckPath[] = "/check/currentversion.php";
constexpr char kOpenFailed[] = "Could not create WinINet GET request";

// The body is captured by value, so the handler owns its copy after serve returns.
void serve(TestServer& server, std::string body) {
  server.routes().Get(kCheckPath, [body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "text/plain");
  });
}

// The cast to unsigned char keeps std::tolower's argument in range for bytes above 127. Header
// names are compared case-insensitively through this.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Besides the single outcome's flag and text, otherText must be empty in every case checked here.
void expectOneOutcome(const Probe& probe, bool response, const std::string& text) {
  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_EQ(probe.outcomes[0].response, response);
  EXPECT_EQ(probe.outcomes[0].text, text);
  EXPECT_EQ(probe.outcomes[0].otherText, "");
}

TEST_F(WebRequestTest, SendsOneGetForTheAddressWithTheCacheHeadersAndNoOtherOfItsOwn) {
  serve(*server, "16.03");
  startServer();
  Probe probe(url());
  runToOutcome(probe);

  const std::vector<SeenRequest> seen = server->seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, kCheckPath);
  EXPECT_EQ(seen[0].target, "/check/currentversion.php?p=TOLV");
  // A multiset keeps a duplicated header as two entries. Matching exactly these four names means
  // the request adds no header of its own beyond them.
  std::multiset<std::string> names;
  for (const auto& [name, value] : seen[0].headers) {
    names.insert(lower(name));
  }
  EXPECT_EQ(names, (std::multiset<std::string>{"cache-control", "host", "pragma", "user-agent"}));
  EXPECT_EQ(lower(seen[0].headers.find("Cache-Control")->second), "no-cache");
  EXPECT_EQ(lower(seen[0].headers.find("Pragma")->second), "no-cache");
  // The port is not the default, so the Host header carries it.
  EXPECT_EQ(seen[0].headers.find("Host")->second, "update.test:" + std::to_string(server->port()));
  expectOneOutcome(probe, true, "16.03");
}

struct UserAgentCase {
  HostVersion host;
  SystemVersion system;
  const char* userAgent;
};

class UserAgentTest : public WebRequestTest, public ::testing::WithParamInterface<UserAgentCase> {};

TEST_P(UserAgentTest, NamesTheHostVersionAndTheNewestWindowsReleaseTheSystemReaches) {
  fakeKit().host = GetParam().host;
  fakeKit().system = GetParam().system;
  serve(*server, "16.02");
  startServer();
  Probe probe(url());
  runToOutcome(probe);

  const std::vector<SeenRequest> seen = server->seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].headers.find("User-Agent")->second, GetParam().userAgent);
}

// The host version is copied as is. The Windows part is the highest release listed among these
// rows that is not above the system version. For example, {6, 2, 9} gives 6.2.0, {7, 0, 0} gives
// 6.3.0, {10, 0, 3} gives 10.0.0 and {6, 0, 3} gives 6.0.2. Systems below 5.1.0, such as {5, 0, 4}
// or {4, 10, 0}, still read 5.1.0.
INSTANTIATE_TEST_SUITE_P(
    Versions, UserAgentTest,
    ::testing::Values(
        UserAgentCase{{21, 0, 0}, {10, 0, 0}, "Illustrator/21.0.0 WinINet Windows/10.0.0 (x64)"},
        UserAgentCase{{28, 4, 1}, {10, 0, 3}, "Illustrator/28.4.1 WinINet Windows/10.0.0 (x64)"},
        UserAgentCase{{27, 10, 12}, {7, 0, 0}, "Illustrator/27.10.12 WinINet Windows/6.3.0 (x64)"},
        UserAgentCase{{26, 0, 0}, {6, 3, 0}, "Illustrator/26.0.0 WinINet Windows/6.3.0 (x64)"},
        UserAgentCase{{25, 1, 0}, {6, 2, 9}, "Illustrator/25.1.0 WinINet Windows/6.2.0 (x64)"},
        UserAgentCase{{24, 0, 0}, {6, 1, 1}, "Illustrator/24.0.0 WinINet Windows/6.1.1 (x64)"},
        UserAgentCase{{23, 0, 0}, {6, 1, 0}, "Illustrator/23.0.0 WinINet Windows/6.1.0 (x64)"},
        UserAgentCase{{22, 0, 0}, {6, 0, 3}, "Illustrator/22.0.0 WinINet Windows/6.0.2 (x64)"},
        UserAgentCase{{17, 1, 0}, {6, 0, 1}, "Illustrator/17.1.0 WinINet Windows/6.0.1 (x64)"},
        UserAgentCase{{17, 0, 0}, {6, 0, 0}, "Illustrator/17.0.0 WinINet Windows/6.0.0 (x64)"},
        UserAgentCase{{16, 0, 0}, {5, 2, 0}, "Illustrator/16.0.0 WinINet Windows/5.1.3 (x64)"},
        UserAgentCase{{15, 0, 0}, {5, 1, 2}, "Illustrator/15.0.0 WinINet Windows/5.1.2 (x64)"},
        UserAgentCase{{14, 0, 0}, {5, 1, 1}, "Illustrator/14.0.0 WinINet Windows/5.1.1 (x64)"},
        UserAgentCase{{13, 0, 0}, {5, 1, 0}, "Illustrator/13.0.0 WinINet Windows/5.1.0 (x64)"},
        UserAgentCase{{12, 0, 0}, {5, 0, 4}, "Illustrator/12.0.0 WinINet Windows/5.1.0 (x64)"},
        UserAgentCase{{11, 0, 0}, {4, 10, 0}, "Illustrator/11.0.0 WinINet Windows/5.1.0 (x64)"}));

TEST_F(WebRequestTest, KeepsTheUserAgentOfTheSharedRootWhileARequestHoldsIt) {
  serve(*server, "16.02");
  startServer();
  auto userAgentOf = [&](Probe& probe) {
    runToOutcome(probe);
    return server->seen().back().headers.find("User-Agent")->second;
  };
  {
    // holder is built under the FakeKit defaults and never started. While it lives, second gets
    // the agent fixed then, not the versions changed below.
    Probe holder(url());
    fakeKit().host = {25, 0, 0};
    fakeKit().system = {6, 1, 0};
    Probe second(url());
    EXPECT_EQ(userAgentOf(second), "Illustrator/21.0.0 WinINet Windows/10.0.0 (x64)");
  }
  // holder and second are gone at the closing brace, so this request builds its agent from the
  // changed versions.
  Probe afterClose(url());
  EXPECT_EQ(userAgentOf(afterClose), "Illustrator/25.0.0 WinINet Windows/6.1.0 (x64)");
}

struct BodyCase {
  const char* name;
  std::string body;
  bool chunked;
};

// For i below 256, i * 7 % 256 takes every byte value once, since 7 and 256 share no factor. The i
// / 256 term shifts each later block by one: i = 256 gives (1792 + 1) % 256 = 1. The body includes
// NUL bytes, so it must be handled as bytes, not as a C string.
std::string everyByte(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
  }
  return bytes;
}

class BodyTest : public WebRequestTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyTest, IsHandedOverByteForByte) {
  const BodyCase& body = GetParam();
  if (body.chunked) {
    server->routes().Get(kCheckPath, [&](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider(
          "text/plain", [&, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
            if (sent == body.body.size()) {
              sink.done();
              return true;
            }
            const std::size_t piece = std::min<std::size_t>(10000, body.body.size() - sent);
            sent += piece;
            return sink.write(body.body.data() + sent - piece, piece);
          });
    });
  } else {
    serve(*server, body.body);
  }
  startServer();
  Probe probe(url());
  runToOutcome(probe);
  expectOneOutcome(probe, true, body.body);
}

// The Large rows exceed any single piece or buffer size used here. The Chunked row sends the same
// bytes with no declared length.
INSTANTIATE_TEST_SUITE_P(Bodies, BodyTest,
                         ::testing::Values(BodyCase{"Current", "16.02", false},
                                           BodyCase{"Spaced", "  16.03\n", false},
                                           BodyCase{"OneByte", "9", false},
                                           BodyCase{"Empty", "", false},
                                           BodyCase{"Large", everyByte(3 << 20), false},
                                           BodyCase{"LargeChunked", everyByte(3 << 20), true}),
                         test_common::RowName());

TEST_F(WebRequestTest, TakesAnErrorPageAsTheAnswer) {
  server->routes().Get(kCheckPath, [](const httplib::Request&, httplib::Response& response) {
    // A 404 is still a response: the outcome's flag is true and its text is the error page.
    response.status = 404;
    response.set_content("<html>No such page</html>", "text/html");
  });
  startServer();
  Probe probe(url());
  runToOutcome(probe);
  expectOneOutcome(probe, true, "<html>No such page</html>");
}

TEST_F(WebRequestTest, KeepsTheBodyUpToAReadThatFails) {
  server->routes().Get(kCheckPath, [](const httplib::Request&, httplib::Response& response) {
    // Promises 100 bytes and drops the connection after 10.
    response.set_content_provider(100, "text/plain",
                                  [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    // Returns false after the first call, so the server ends after
                                    // 10 of the 100 declared bytes. The outcome keeps those 10
                                    // bytes as a response.
                                    return offset == 0 && sink.write("16.04 and ", 10);
                                  });
  });
  startServer();
  Probe probe(url());
  runToOutcome(probe);
  expectOneOutcome(probe, true, "16.04 and ");
}

TEST_F(WebRequestTest, FollowsARedirectToAnHttpsAddress) {
  serve(*server, "16.05");
  // The handler reads target by reference when the request arrives, so it can be filled after
  // startServer, once url() has the port.
  std::string target;
  server->routes().Get("/moved", [&target](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(target);
  });
  startServer();
  target = url();
  Probe probe(url("/moved"));
  runToOutcome(probe);

  expectOneOutcome(probe, true, "16.05");
  const std::vector<SeenRequest> seen = server->seen();
  ASSERT_EQ(seen.size(), 2u);
  // The first request went to /moved; the followed one carries the default path and query.
  EXPECT_EQ(seen[1].target, "/check/currentversion.php?p=TOLV");
}

TEST_F(WebRequestTest, RefusesARedirectToAnHttpAddress) {
  TestServer plain(nullptr);
  serve(plain, "16.06");
  plain.start();
  alsoResolve(plain.port());
  server->routes().Get("/moved", [&](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("http://update.test:" + std::to_string(plain.port()) + kCheckPath);
  });
  startServer();
  Probe probe(url("/moved"));
  runToOutcome(probe);

  expectOneOutcome(probe, false, kOpenFailed);
  EXPECT_TRUE(plain.seen().empty());
}

TEST_F(WebRequestTest, FailsToOpenWhenTheServerRefusesTheConnection) {
  const HeldPort refusing(false);
  alsoResolve(refusing.port());
  // The address is built by hand because no TestServer listens on this port.
  Probe probe("https://update.test:" + std::to_string(refusing.port()) + kCheckPath);
  runToOutcome(probe);
  expectOneOutcome(probe, false, kOpenFailed);
}

struct TrustCase {
  const char* name;
  // The server's certificate.
  std::unique_ptr<TestCertificate>* certificate;
  // The trust file; empty for the system's store.
  std::string* trustFile;
};

class TrustTest : public WebRequestTest, public ::testing::WithParamInterface<TrustCase> {};

TEST_P(TrustTest, FailsToOpenWithACertificateNotAccepted) {
  // Replaces the fixture's server with one presenting the case's certificate, before any route is
  // added.
  server = std::make_unique<TestServer>(GetParam().certificate->get());
  serve(*server, "16.07");
  startServer();
  fakeKit().network.trustFile = *GetParam().trustFile;
  Probe probe(url());
  runToOutcome(probe);

  expectOneOutcome(probe, false, kOpenFailed);
  // No request reached the server, so the connection stopped before anything was sent.
  EXPECT_TRUE(server->seen().empty());
}

// Kept at namespace scope so the first case can hold its address, as the others hold the fixture's
// static trustFile.
std::string noTrustFile;

// The cases hold pointers because the certificates and trust file are made only in SetUpTestSuite,
// after these values are built.
INSTANTIATE_TEST_SUITE_P(Certificates, TrustTest,
                         ::testing::Values(TrustCase{"SelfSignedAgainstTheSystemStore",
                                                     &WebRequestTest::trusted, &noTrustFile},
                                           TrustCase{"NotInTheTrustFile", &WebRequestTest::stranger,
                                                     &WebRequestTest::trustFile},
                                           TrustCase{"ForAnotherName", &WebRequestTest::misnamed,
                                                     &WebRequestTest::trustFile}),
                         test_common::RowName());

}  // namespace
}  // namespace kit_web_test

namespace kit_web_test {
namespace {

// A name on the default port sent to a local port, as the host's forwarding
// entries "HOST:PORT:ADDRESS:PORT2" do.
TEST_F(WebRequestTest, AForwardingEntrySendsTheDefaultPortToALocalOne) {
  serve(*server, "16.03");
  // Starts the server directly rather than through startServer, so no "update.test:PORT" entry
  // exists and only the forwarding entry below can route the request.
  server->start();
  fakeKit().network.resolve.push_back("update.test:443:127.0.0.1:" +
                                      std::to_string(server->port()));
  Probe probe("https://update.test/check/currentversion.php?p=TOLV");
  runToOutcome(probe);
  ASSERT_EQ(server->seen().size(), 1u);
  // The URL uses the default port, so the Host header has no port even though the connection went
  // to a local one.
  EXPECT_EQ(server->seen()[0].headers.find("Host")->second, "update.test");
  expectOneOutcome(probe, true, "16.03");
}

}  // namespace
}  // namespace kit_web_test
