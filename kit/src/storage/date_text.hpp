#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace hdi::core::internal {

// Year, month and day read from text as Date(text) documents; nothing when they make no valid date
// between the years 1 and 9999.
std::optional<std::chrono::year_month_day> readDateText(std::string_view text);

}  // namespace hdi::core::internal
