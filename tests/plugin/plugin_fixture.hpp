// The plug-in linked into the test, started in the kit tests' in-process host.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_keyboard_suite.h"
#include "abi/hdi_notifier_suite.h"
#include "abi/hdi_path_style_suite.h"
#include "fake_host.hpp"

namespace plugin_test {

inline constexpr char kAddArrowheadItem[] = "Objects Paths Popup Add Arrowhead";

class StartedPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(host.startup(), 0);
    ASSERT_EQ(host.notify(HDI_NOTIFIER_APP_STARTED), 0);
  }
  void TearDown() override {
    host.notify(HDI_NOTIFIER_APP_SHUTDOWN);
    host.shutdown();
  }

  void addArrowhead() { ASSERT_EQ(host.choose(kAddArrowheadItem), 0); }

  // Paths created since the document was set up, in creation order.
  std::vector<HdiArtHandle> created() const {
    std::vector<HdiArtHandle> out;
    for (std::size_t i = firstCreated; i < host.arts.size(); ++i) {
      out.push_back(kit_test::FakeHost::artHandle(i));
    }
    return out;
  }
  // Marks the end of the document's own art.
  void documentReady() { firstCreated = host.arts.size(); }

  int paintIndex(HdiArtHandle art) const {
    for (std::size_t i = 0; i < host.paintOrder.size(); ++i) {
      if (host.paintOrder[i] == art) return static_cast<int>(i);
    }
    return -1;
  }

  kit_test::FakeHost host;
  std::size_t firstCreated = 0;
};

}  // namespace plugin_test
