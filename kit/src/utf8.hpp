#pragma once

#include <cstdint>
#include <string>

namespace hdi::core::internal {

// The UTF-8 form of one character; U+FFFD for what is no Unicode scalar value.
std::string utf8Of(std::uint32_t codepoint);

}  // namespace hdi::core::internal
