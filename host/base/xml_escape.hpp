// Escaping text for XML 1.0 output: the SVG writer's and the window snapshots'.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Control characters other than tab, line feed and carriage return cannot appear in XML 1.0, not
// even as references, so each becomes a space.

// For an attribute value in double quotes; tabs and line breaks survive a reread as references.
std::string escapeAttribute(std::string_view text);
// The same, appended to out.
void appendEscapedAttribute(std::string& out, std::string_view text);
// For character data; a carriage return survives a reread as a reference.
std::string escapeText(std::string_view text);

}  // namespace host
