/*
 * Escapes text either for an attribute value or for character data. Both share one pass that first
 * scans the text and copies it unchanged when nothing in it needs escaping.
 */
#include "host/base/xml_escape.hpp"

namespace host {

namespace {

bool needsNoEscape(std::string_view text, bool attribute) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Any control byte takes the slow path, since tab and line breaks may need references.
    if (u < 0x20 || c == '&' || c == '<' || c == '>' || (attribute && c == '"')) return false;
  }
  return true;
}

void appendEscaped(std::string& out, std::string_view text, bool attribute) {
  // Most text has nothing to escape: one scan, one copy.
  if (needsNoEscape(text, attribute)) {
    out.append(text);
    return;
  }
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\t':
        out += attribute ? "&#9;" : "\t";
        break;
      case '\n':
        out += attribute ? "&#10;" : "\n";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        // Other control bytes become a space. Bytes 0x80 and up pass through, so UTF-8 text is
        // kept as it is.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
}

std::string escape(std::string_view text, bool attribute) {
  std::string out;
  // The input size is exactly the result's size when nothing needs escaping.
  out.reserve(text.size());
  appendEscaped(out, text, attribute);
  return out;
}

}  // namespace

std::string escapeAttribute(std::string_view text) {
  return escape(text, /*attribute=*/true);
}
void appendEscapedAttribute(std::string& out, std::string_view text) {
  appendEscaped(out, text, /*attribute=*/true);
}
std::string escapeText(std::string_view text) {
  return escape(text, /*attribute=*/false);
}

}  // namespace host
