// Declaration blocks: the style attribute and the bodies of sheet rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host::svg_detail {

struct Declaration {
  std::string_view name;   // as written
  std::string_view value;  // trimmed, without "!important"
  bool important = false;
};

// Past the quoted string that starts at pos (its quote), or the end.
std::size_t skipString(std::string_view text, std::size_t pos);

// Splits a block at semicolons outside strings and brackets; views of `block`.
// Declarations without a name and a colon go to `bad` as their text.
void parseDeclarations(std::string_view block, std::vector<Declaration>& out,
                       std::vector<std::string_view>& bad);

bool hasComment(std::string_view text);
// The text with each comment replaced by a space (strings left alone).
std::string withoutComments(std::string_view text);

}  // namespace host::svg_detail
