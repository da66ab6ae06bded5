#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kit_test {

// Names a parameterised case by the label field of its parameter.
struct ByLabel {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& testCase) const {
    return testCase.param.label;
  }
};

}  // namespace kit_test
