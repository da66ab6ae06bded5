#include <gtest/gtest.h>

#include <thread>

#include "host_suites.hpp"
#include "runtime.hpp"

namespace {

using hdi::core::internal::documentSuite;
using hdi::core::internal::runtime;

// Names the test's own thread the main one, as the host's first start message does, and forgets
// it again so that the other tests of this program start from a loaded kit.
class MainThreadTest : public ::testing::Test {
 protected:
  MainThreadTest() { runtime().mainThread = std::this_thread::get_id(); }
  ~MainThreadTest() override { runtime().mainThread = std::thread::id(); }
};

TEST_F(MainThreadTest, SuiteAccessFromAnotherThreadAssertsInDebugBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Without a basic suite the call answers null in release builds and touches nothing.
  EXPECT_DEBUG_DEATH(std::thread([] { documentSuite(); }).join(), "get_id");
}

TEST_F(MainThreadTest, SuiteAccessFromTheMainThreadDoesNotAssert) {
  EXPECT_EQ(documentSuite(), nullptr);
}

}  // namespace
