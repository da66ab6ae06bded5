// A server that never answers ends the request in bounded time.
#include <gtest/gtest.h>

#include "request_timeouts.hpp"
#include "web_fixture.hpp"

namespace kit_web_test {
namespace {

using namespace std::chrono_literals;

// Tests that build their own address append this path with no query, unlike the fixture's default
// url().
constexpr char kCheckPath[] = "/check/currentversion.php";

class TimeoutTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    // Set after the base SetUp, which clears the timeouts. The short limits keep each stalled
    // request below from waiting long, and the base TearDown clears them again.
    hdi::core::internal::setRequestTimeouts({1500ms, 1s});
  }
};

TEST_F(TimeoutTest, FailsToOpenWhenTheHandshakeIsNeverAnswered) {
  const HeldPort silent(true);
  // No TestServer listens here, so nothing calls startServer; the port is resolved by hand.
  alsoResolve(silent.port());
  Probe probe("https://update.test:" + std::to_string(silent.port()) + kCheckPath);
  runToOutcome(probe);

  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_FALSE(probe.outcomes[0].response);
  EXPECT_EQ(probe.outcomes[0].text, "Could not create WinINet GET request");
}

TEST_F(TimeoutTest, FailsToOpenWhenTheAnswerNeverComes) {
  Gate& gate = server->gate();
  // The handler blocks the server on the gate, so the request is received but no response ever
  // starts before the limits run out.
  server->routes().Get(kCheckPath, [&gate](const httplib::Request&, httplib::Response&) {
    gate.arrive();
    gate.waitOpen();
  });
  startServer();
  Probe probe(url());
  runToOutcome(probe);

  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_FALSE(probe.outcomes[0].response);
  EXPECT_EQ(probe.outcomes[0].text, "Could not create WinINet GET request");
}

TEST_F(TimeoutTest, KeepsTheBodyReceivedBeforeTheServerStalls) {
  Gate& gate = server->gate();
  server->routes().Get(kCheckPath, [&gate](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain",
                                          [&gate](std::size_t offset, httplib::DataSink& sink) {
                                            // The first call sends one byte. Later calls wait on
                                            // the gate and then end the stream with false, so the
                                            // client holds "1" when the server stalls.
                                            if (offset == 0) {
                                              return sink.write("1", 1);
                                            }
                                            gate.waitOpen();
                                            return false;
                                          });
  });
  startServer();
  Probe probe(url());
  runToOutcome(probe);

  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_TRUE(probe.outcomes[0].response);
  EXPECT_EQ(probe.outcomes[0].text, "1");
}

}  // namespace
}  // namespace kit_web_test
