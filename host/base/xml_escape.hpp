// Escaping text for XML output.
#pragma once

#include <string>
#include <string_view>

namespace host::svg_detail {

// For an attribute value in double quotes; line breaks and tabs survive a reread.
std::string escapeAttribute(std::string_view text);
std::string escapeText(std::string_view text);

}  // namespace host::svg_detail
