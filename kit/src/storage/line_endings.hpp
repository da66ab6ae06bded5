#pragma once

#include <string>
#include <string_view>

namespace hdi::core::internal {

// The text a file's bytes stand for: CR bytes dropped, every line (a last one only when it is not
// empty) ended by CR LF.
std::string textFromFileBytes(std::string_view bytes);

// The bytes that go to disk: every LF becomes CR LF, so the text's CR LF becomes CR CR LF.
std::string fileBytesFromText(std::string_view text);

}  // namespace hdi::core::internal
