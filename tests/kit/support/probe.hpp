#pragma once

#include <functional>
#include <string>
#include <utility>

#include "fake_host.hpp"
#include "hdi/core/callback.hpp"

namespace kit_test {

// A callback target that writes its label to the host's timeline when hit, then runs whatever it
// was armed with (typically a throw).
class Probe {
 public:
  explicit Probe(std::string probeLabel) : label(std::move(probeLabel)) {}

  void hit() {
    ++hits;
    if (FakeHost* host = FakeHost::active()) {
      host->timeline.push_back(label);
    }
    if (armed) {
      armed();
    }
  }

  hdi::core::__Callback<Probe> callback() { return {this, &Probe::hit}; }

  std::string label;
  int hits = 0;
  std::function<void()> armed;
};

}  // namespace kit_test
