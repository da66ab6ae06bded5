#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_host.hpp"
#include "kit_fixture.hpp"

namespace dialogs_test {

// Events of a host's timeline that start with prefix, in order.
inline std::vector<std::string> eventsStartingWith(const std::vector<std::string>& timeline,
                                                   const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& event : timeline) {
    if (event.rfind(prefix, 0) == 0) {
      found.push_back(event);
    }
  }
  return found;
}

// The kit started, with the user's doings for each showing of a dialog queued up front.
class DialogTest : public kit_test::StartedKitTest {
 protected:
  // The timeline starts after the start.
  void SetUp() override {
    StartedKitTest::SetUp();
    host.timeline.clear();
  }

  kit_test::FakeWindowSystem& windows() { return host.windows; }

  // What the user does during the next showing.
  void whenShown(std::function<void()> user) { windows().sessions.push_back(std::move(user)); }

  HdiWindowHandle window(const std::string& title) { return windows().windowTitled(title); }
  kit_test::FakeControl& control(HdiControlHandle handle) { return windows().control(handle); }
  // The host control added to the window in that place, counted from 0.
  HdiControlHandle controlAt(const std::string& title, std::size_t index) {
    return windows().controlAt(window(title), index);
  }

  // Events of the host's timeline that start with prefix, in order.
  std::vector<std::string> eventsStartingWith(const std::string& prefix) const {
    return dialogs_test::eventsStartingWith(host.timeline, prefix);
  }
};

}  // namespace dialogs_test
