// Names the tests of a table after their rows.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test_common {

// For INSTANTIATE_TEST_SUITE_P: a row's label field, or its name field when it has no label.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    if constexpr (requires { row.param.label; }) {
      return std::string(row.param.label);
    } else {
      return std::string(row.param.name);
    }
  }
};

}  // namespace test_common
