/*
 * Tests host::MainQueue, where plug-in work posted from any thread waits until the host dispatches
 * it. Work is posted per registered owner, and holds keep a wait open until released. The queue is
 * checked directly: posting, dispatching, holding, releasing and removing an owner. It is also
 * checked through a Harness running a fixture plug-in, with the session's wait command and the
 * "wait finished" and "wait timed out" transcript events.
 */
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "host/app/main_queue.hpp"
#include "test_support.hpp"

namespace {

using hosttest::Harness;

TEST(MainQueue, PostedWorkRunsOnlyWhenTheHostDispatches) {
  host::MainQueue queue;
  int owner = 0;
  queue.addOwner(&owner);
  std::vector<int> ran;
  auto record = [](void* data) { static_cast<std::vector<int>*>(data)->push_back(1); };
  // Posting happens on another thread, and join makes sure the post is complete before the checks
  // run.
  std::thread poster([&] { EXPECT_EQ(queue.post(&owner, record, &ran), HDI_ERR_NONE); });
  poster.join();
  // Posting alone runs nothing; the work runs only inside dispatchPending, on the calling thread.
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.dispatchPending(), 1u);
  EXPECT_EQ(ran.size(), 1u);
  // A null owner is refused.
  EXPECT_EQ(queue.post(nullptr, record, &ran), HDI_ERR_BAD_PARAMETER);
  // Releasing without a matching hold is refused.
  EXPECT_EQ(queue.release(&owner), HDI_ERR_BAD_PARAMETER);
}

TEST(MainQueue, WaitReturnsWhenHeldWorkIsReleased) {
  host::MainQueue queue;
  int owner = 0;
  queue.addOwner(&owner);
  ASSERT_EQ(queue.hold(&owner), HDI_ERR_NONE);
  std::latch waiting(1);
  // Shared between the queued callback and the test. The callback counts its runs and opens the
  // latch the worker waits on.
  struct Step {
    host::MainQueue* queue;
    void* owner;
    std::latch* waiting;
    int ran = 0;
  } step{&queue, &owner, &waiting};
  // The first piece of work lets the worker go on; the worker then releases.
  std::thread worker([&] {
    queue.post(
        &owner,
        [](void* data) {
          ++static_cast<Step*>(data)->ran;
          static_cast<Step*>(data)->waiting->count_down();
        },
        &step);
    // The worker can only release after the main thread, inside waitUntilIdle, has run the posted
    // work. The wait therefore has to dispatch while it waits, or it would never finish.
    waiting.wait();
    queue.release(&owner);
  });
  const auto result = queue.waitUntilIdle(std::chrono::hours(1));
  worker.join();
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.ran, 1u);
  EXPECT_EQ(step.ran, 1);
  // The release brought the hold count back to zero, which is what let the wait finish.
  EXPECT_EQ(queue.held(), 0);
}

TEST(MainQueue, RemovingAnOwnerDropsItsWork) {
  host::MainQueue queue;
  int a = 0, b = 0;
  queue.addOwner(&a);
  queue.addOwner(&b);
  auto nothing = [](void*) {};
  queue.post(&a, nothing, nullptr);
  queue.post(&b, nothing, nullptr);
  queue.post(&a, nothing, nullptr);
  queue.hold(&a);
  // Removing owner a drops both of a's pending items and returns their count, 2. It also clears
  // a's hold.
  EXPECT_EQ(queue.removeOwner(&a), 2u);
  EXPECT_EQ(queue.held(), 0);
  EXPECT_EQ(queue.post(&a, nothing, nullptr), HDI_ERR_BAD_PARAMETER);
  // Only b's work remains to be dispatched.
  EXPECT_EQ(queue.dispatchPending(), 1u);
}

TEST(MainQueue, APlugInsWorkWaitsForTheWaitCommand) {
  Harness h;
  h.session.load(FIXTURE_ALPHA_PATH);
  // The plug-in returns from the menu call only once its worker has posted.
  h.session.choose("Start Work");
  EXPECT_TRUE(h.said("[FixtureAlpha] work posted"));
  EXPECT_EQ(h.host.queue().pending(), 1u);
  EXPECT_EQ(h.host.queue().held(), 1);
  // A menu choice is a host call too, but it does not dispatch queued work.
  h.session.choose("Object > Path > Mark Ends");  // another host call: no dispatch
  EXPECT_FALSE(h.said("[FixtureAlpha] work 1 ran"));

  // The wait runs the first item, and the plug-in then posts a second one that also runs before
  // the wait finishes; the transcript reports ran = 2.
  h.session.wait(3600);
  EXPECT_TRUE(h.said("[FixtureAlpha] work 1 ran"));
  EXPECT_TRUE(h.said("[FixtureAlpha] work 2 ran"));
  EXPECT_EQ(h.host.queue().held(), 0);
  const auto finished = h.events("wait finished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].integer("ran"), 2);
  EXPECT_TRUE(h.events("wait timed out").empty());
}

TEST(MainQueue, AWaitForHeldWorkTimesOutWithoutFailing) {
  Harness h;
  h.session.load(FIXTURE_ALPHA_PATH);
  h.session.choose("Hold Work");
  // The plug-in holds the queue, so a short wait times out with held = 1. It reports this on
  // stderr but does not fail.
  h.session.wait(0.01);
  const auto timedOut = h.events("wait timed out");
  ASSERT_EQ(timedOut.size(), 1u);
  EXPECT_EQ(timedOut[0].integer("held"), 1);
  EXPECT_NE(h.err.str().find("wait: timed out after"), std::string::npos) << h.err.str();
  h.session.choose("Release Work");
  // After Release Work there is nothing left to hold the queue, so even a zero-second wait
  // finishes.
  h.session.wait(0);
  EXPECT_EQ(h.events("wait finished").size(), 1u);
}

}  // namespace
