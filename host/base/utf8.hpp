// UTF-8 as the host needs it: whole characters, never half ones.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The code points of text, or nullopt when it is no valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t c);
// text with every byte that is no part of a valid character replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view text);

// Offsets of the character boundaries around offset (itself a boundary):
// the start of the character before it, the end of the one after it.
std::size_t previousBoundary(std::string_view text, std::size_t offset);
std::size_t nextBoundary(std::string_view text, std::size_t offset);

}  // namespace host
