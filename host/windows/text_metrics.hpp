// How wide texts are in the dialog font, Tahoma at 12 pixels: estimated
// advances per character, enough to lay out alerts and draw snapshots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::windows {

constexpr std::int32_t kFontPixels = 12;
constexpr std::int32_t kLineHeight = 15;

std::int32_t textWidth(std::string_view utf8, bool bold);

// Lines of at most width pixels, broken at blanks and at line feeds; a word
// wider than a line gets a line of its own.
std::vector<std::string> wrapText(std::string_view utf8, std::int32_t width, bool bold);

}  // namespace host::windows
