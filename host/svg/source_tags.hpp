// Finding tags and attribute values in the bytes of a well-formed XML file, so
// that a save can rewrite one attribute and copy everything else as it was.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace host::svg_detail {

struct SourceAttribute {
  std::size_t begin = 0;  // the whitespace in front of the name
  std::string_view name;
  std::size_t valueBegin = 0;  // inside the quotes
  std::size_t valueEnd = 0;
};

struct StartTag {
  std::string_view name;
  std::vector<SourceAttribute> attributes;
  std::size_t closeBegin = 0;  // where "/>" or ">" starts, after the attributes
  std::size_t end = 0;         // after the '>'
  bool selfClosing = false;
};

// The start tag whose '<' is at begin.
StartTag scanStartTag(std::string_view text, std::size_t begin);
// After the '>' of the start tag at begin, looking only at quotes.
std::size_t startTagEnd(std::string_view text, std::size_t begin);
// After the end of the element whose start tag's '<' is at begin.
std::size_t elementEnd(std::string_view text, std::size_t begin);
// Where the end tag of a non-empty element starts (its "</").
std::size_t endTagBegin(std::string_view text, std::size_t begin);
// The whitespace from the start of begin's line when nothing else precedes it
// on that line, including the line break; empty otherwise.
std::string_view lineIndent(std::string_view text, std::size_t begin);
// An attribute value with its character and entity references resolved (the
// five XML ones and numeric ones; others are left as they are).
std::string decodeAttribute(std::string_view raw);

}  // namespace host::svg_detail
