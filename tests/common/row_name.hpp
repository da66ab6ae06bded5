// Names the tests of a table after their rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace test_common {

// A row's name: its label field, else its name field, else what rowName(row) answers for it,
// found beside the row's type (for an enum of the test's own).
template <class Row>
std::string nameOf(const Row& row) {
  if constexpr (requires { row.label; }) {
    return std::string(row.label);
  } else if constexpr (requires { row.name; }) {
    return std::string(row.name);
  } else {
    return std::string(rowName(row));
  }
}

// For INSTANTIATE_TEST_SUITE_P: the row's name; a row of a Combine is named by its parts in turn.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return nameOf(row.param);
  }
  template <class... Parts>
  std::string operator()(const ::testing::TestParamInfo<std::tuple<Parts...>>& row) const {
    return std::apply([](const auto&... part) { return (nameOf(part) + ...); }, row.param);
  }
};

}  // namespace test_common
