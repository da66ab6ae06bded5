#pragma once

#include <gtest/gtest.h>

#include "fake_host.hpp"
#include "probe.hpp"
#include "recording_hooks.hpp"

namespace kit_test {

// A fresh fake host per test. Whatever a test leaves running is shut down at its end, with every
// probe and hook disarmed, so that the kit is back to its loaded state for the next test.
class KitTest : public ::testing::Test {
 protected:
  KitTest() { resetHookLog(); }

  void TearDown() override {
    for (Probe* probe : {&startupProbe, &postStartupProbe, &preShutdownProbe, &shutdownProbe}) {
      probe->armed = nullptr;
    }
    resetHookLog();
    host.shutdown();
  }

  // Has setupPlugin register the four probes, as the plug-in does.
  void registerProbesOnSetup() {
    hookLog().setup = [this](hdi::core::Plugin* plugin) {
      plugin->setStartupCallback(startupProbe.callback());
      plugin->setPostStartupCallback(postStartupProbe.callback());
      plugin->setPreShutdownCallback(preShutdownProbe.callback());
      plugin->setShutdownCallback(shutdownProbe.callback());
      return true;
    };
  }

  FakeHost host;
  Probe startupProbe{"startup callback"};
  Probe postStartupProbe{"post-startup callback"};
  Probe preShutdownProbe{"pre-shutdown callback"};
  Probe shutdownProbe{"shutdown callback"};
};

// The kit started, as inside any later host call.
class StartedKitTest : public KitTest {
 protected:
  void SetUp() override { ASSERT_EQ(host.startup(), HDI_ERR_NONE); }
};

}  // namespace kit_test
