// How an outcome reaches the main thread, and what ends a request early.
#include <gtest/gtest.h>

#include "request_registry.hpp"
#include "web_fixture.hpp"

namespace kit_web_test {
namespace {

constexpr char kCheckPath[] = "/check/currentversion.php";

class HandOverTest : public WebRequestTest {
 protected:
  // Answers body, or holds the answer until the gate opens.
  void serve(std::string body, bool held = false) {
    // The handler captures the gate by reference and calls arrive() before it may block.
    // TestServer's destructor opens the gate, so a held answer never keeps the server from
    // stopping.
    Gate& gate = server->gate();
    server->routes().Get(kCheckPath,
                         [&gate, body, held](const httplib::Request&, httplib::Response& response) {
                           gate.arrive();
                           if (held) {
                             gate.waitOpen();
                           }
                           response.set_content(body, "text/plain");
                         });
    startServer();
  }
};

// The worker posts the outcome, but the callback waits for dispatch(). dispatch() runs exactly one
// item on the test thread, which is also the thread that created the probe.
TEST_F(HandOverTest, RunsTheCallbackOnTheMainThreadOnlyWhenItDispatches) {
  serve("16.03");
  Probe probe(url());
  probe.request->start();
  EXPECT_TRUE(probe.request->isRunning());
  EXPECT_EQ(mainQueue().held(), 1);
  mainQueue().waitForPost();
  EXPECT_TRUE(probe.outcomes.empty());

  EXPECT_EQ(mainQueue().dispatch(), 1u);
  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_TRUE(probe.outcomes[0].onCreatingThread);
  EXPECT_EQ(probe.outcomes[0].text, "16.03");
}

TEST_F(HandOverTest, KeepsTheRequestRunningUntilTheCallbackHasReturned) {
  serve("16.03");
  Probe probe(url());
  runToOutcome(probe);

  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_TRUE(probe.outcomes[0].runningInside);
  EXPECT_EQ(probe.outcomes[0].heldInside, 1);
  // The release comes only after the callback has returned, so the hold spans the whole callback.
  EXPECT_EQ(mainQueue().events(),
            (std::vector<std::string>{"hold", "post", "response", "response returned", "release"}));
  // Cleared afterwards.
  EXPECT_FALSE(probe.request->isRunning());
  EXPECT_EQ(probe.request->responseText(), "");
  EXPECT_EQ(probe.request->errorText(), "");
}

// Both the start from the test while the server holds the answer and the start from inside the
// callback are ignored. The server sees one request and the queue gets one post.
TEST_F(HandOverTest, IgnoresAStartWhileRunning) {
  serve("16.03", true);
  Probe probe(url());
  probe.whileHandling = [](Probe& self) { self.request->start(); };
  probe.request->start();
  server->gate().waitForArrivals(1);
  probe.request->start();
  server->gate().open();
  mainQueue().waitForPost();
  mainQueue().dispatch();

  EXPECT_EQ(probe.outcomes.size(), 1u);
  EXPECT_EQ(server->seen().size(), 1u);
  EXPECT_EQ(mainQueue().posted(), 1u);
  EXPECT_EQ(mainQueue().held(), 0);
}

TEST_F(HandOverTest, RunsAgainWhenStartedAfterItsOutcome) {
  int served = 0;
  // The first call answers "16.03" and later calls "16.04", which shows that the second run made a
  // fresh request.
  server->routes().Get(kCheckPath, [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(++served == 1 ? "16.03" : "16.04", "text/plain");
  });
  startServer();
  Probe probe(url());
  runToOutcome(probe);
  runToOutcome(probe);

  ASSERT_EQ(probe.outcomes.size(), 2u);
  EXPECT_EQ(probe.outcomes[0].text, "16.03");
  EXPECT_EQ(probe.outcomes[1].text, "16.04");
}

// The flag is set once before the post and again before dispatch; the delivered column shows that
// only the second value decides.
struct ShutdownCase {
  const char* name;
  bool allowedWhenPosted;
  bool allowedWhenDispatched;
  bool delivered;
};

class ShutdownMarkTest : public HandOverTest, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(ShutdownMarkTest, DecidesWhenTheOutcomeIsDispatched) {
  serve("16.03");
  fakeKit().outcomesAllowed = GetParam().allowedWhenPosted;
  Probe probe(url());
  probe.request->start();
  mainQueue().waitForPost();
  fakeKit().outcomesAllowed = GetParam().allowedWhenDispatched;
  mainQueue().dispatch();

  EXPECT_EQ(probe.outcomes.size(), GetParam().delivered ? 1u : 0u);
  EXPECT_FALSE(probe.request->isRunning());
  EXPECT_EQ(mainQueue().held(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, ShutdownMarkTest,
    ::testing::Values(ShutdownCase{"GivenUpDuringShutdown", true, false, false},
                      ShutdownCase{"DeliveredBetweenTheTwo", false, true, true}),
    test_common::RowName());

// abortAllRequests returns while the server still holds its answer. The request is then stopped
// with no hold left, and nothing was posted.
TEST_F(HandOverTest, AbortAtShutdownJoinsAWorkerWaitingForTheServer) {
  serve("16.03", true);
  Probe probe(url());
  probe.request->start();
  server->gate().waitForArrivals(1);

  hdi::core::internal::abortAllRequests();
  EXPECT_FALSE(probe.request->isRunning());
  EXPECT_EQ(mainQueue().held(), 0);
  EXPECT_EQ(mainQueue().dispatch(), 0u);
  EXPECT_TRUE(probe.outcomes.empty());
}

// The outcome is already queued when the abort comes. dispatch() still runs that work, but no
// callback reaches the probe.
TEST_F(HandOverTest, AbortAtShutdownGivesUpAnOutcomeNotYetDispatched) {
  serve("16.03");
  Probe probe(url());
  probe.request->start();
  mainQueue().waitForPost();

  hdi::core::internal::abortAllRequests();
  EXPECT_FALSE(probe.request->isRunning());
  EXPECT_EQ(mainQueue().held(), 0);
  mainQueue().dispatch();
  EXPECT_TRUE(probe.outcomes.empty());
}

// When the post is refused, the worker gives up its hold, which is why waitUntilNothingHeld
// returns. The request goes idle and can then be started again normally.
TEST_F(HandOverTest, GivesUpAnOutcomeTheHostWillNotQueue) {
  serve("16.03");
  mainQueue().refusePosts();
  Probe probe(url());
  probe.request->start();
  mainQueue().waitUntilNothingHeld();

  EXPECT_FALSE(probe.request->isRunning());
  EXPECT_EQ(mainQueue().dispatch(), 0u);
  EXPECT_TRUE(probe.outcomes.empty());

  // Idle again, so that its holder can tell no callback will come, and it starts anew.
  mainQueue().refusePosts(false);
  runToOutcome(probe);
  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_TRUE(probe.outcomes[0].response);
  EXPECT_EQ(probe.outcomes[0].text, "16.03");
}

TEST_F(HandOverTest, AnExitInsideACallbackEndsTheProcessCleanly) {
  // The threadsafe style re-runs the test binary in the child, which is needed because request
  // threads exist. The empty pattern accepts any error output.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  serve("16.03");
  EXPECT_EXIT(
      {
        Probe probe(url());
        // The registry ends with the process while this worker waits for the callback.
        probe.whileHandling = [](Probe& self) {
          delete self.request;
          self.request = nullptr;
          std::exit(7);
        };
        runToOutcome(probe);
      },
      testing::ExitedWithCode(7), "");
}

struct DeleteCase {
  const char* name;
  bool answered;
};

class DeleteInCallbackTest : public HandOverTest,
                             public ::testing::WithParamInterface<DeleteCase> {};

// The Error row aims at a bound port that does not listen, so the connection is refused and the
// error callback runs. In both rows the callback deletes the request, and the hold is still
// released.
TEST_P(DeleteInCallbackTest, IsSafe) {
  const HeldPort refusing(false);
  alsoResolve(refusing.port());
  serve("16.03");
  Probe probe(GetParam().answered ? url()
                                  : "https://update.test:" + std::to_string(refusing.port()) + "/");
  probe.whileHandling = [](Probe& self) {
    delete self.request;
    self.request = nullptr;
  };
  runToOutcome(probe);

  ASSERT_EQ(probe.outcomes.size(), 1u);
  EXPECT_EQ(probe.outcomes[0].response, GetParam().answered);
  EXPECT_EQ(mainQueue().held(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DeleteInCallbackTest,
                         ::testing::Values(DeleteCase{"Response", true},
                                           DeleteCase{"Error", false}),
                         test_common::RowName());

// Deleting while the server holds the answer drops the hold without any dispatch, and nothing is
// left queued.
TEST_F(HandOverTest, DeletingARunningRequestGivesUpItsOutcome) {
  serve("16.03", true);
  Probe probe(url());
  probe.request->start();
  server->gate().waitForArrivals(1);

  delete probe.request;
  probe.request = nullptr;
  mainQueue().waitUntilNothingHeld();
  EXPECT_EQ(mainQueue().dispatch(), 0u);
  EXPECT_TRUE(probe.outcomes.empty());
}

}  // namespace
}  // namespace kit_web_test
