/*
 * Locates start tags, attribute byte ranges, element ends and line indents directly in the bytes
 * of an XML file already known to be well formed, and decodes attribute values, so a writer can
 * splice one value and copy the rest unchanged. Tags are found by scanning for '<', quotes and '>'
 * without building a tree. scanStartTag takes one tag apart, startTagEnd and elementEnd skip over
 * tags and whole elements, and endTagBegin builds on elementEnd. Text that ends too early makes
 * broken throw std::runtime_error naming a byte offset.
 */
#include "host/svg/source_tags.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

#include "host/base/utf8.hpp"

namespace host::svg_detail {

namespace {

bool space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skipSpace(std::string_view text, std::size_t pos) {
  while (pos < text.size() && space(text[pos])) ++pos;
  return pos;
}

bool nameChar(char c) {
  // Any byte that is not whitespace or markup punctuation counts, so names are not checked against
  // XML's name rules.
  return !space(c) && c != '/' && c != '>' && c != '=' && c != '<' && c != '"' && c != '\'';
}

[[noreturn]] void broken(std::size_t at) {
  throw std::runtime_error("unreadable markup at byte " + std::to_string(at));
}

std::size_t after(std::string_view text, std::size_t from, std::string_view what) {
  // Returns the index just past the first what at or after from; a missing terminator reports from
  // as the offset.
  const std::size_t at = text.find(what, from);
  if (at == std::string_view::npos) broken(from);
  return at + what.size();
}

// The file was parsed whole before: a start tag ending in "/>" is an empty element.
bool emptyElementEndsAt(std::string_view text, std::size_t tagEnd) {
  // tagEnd is just past '>', so the byte before that '>' is checked: for "<g/>" tagEnd is 4 and
  // text[2] is '/'.
  return tagEnd >= 2 && text[tagEnd - 2] == '/';
}

}  // namespace

// Tracing "<rect x=\"1\"/>": the name is "rect"; the attribute gets begin 5 (the space),
// valueBegin 9 and valueEnd 10; then '/' at 11 gives closeBegin 11 and end 13.
StartTag scanStartTag(std::string_view text, std::size_t begin) {
  StartTag tag;
  std::size_t pos = begin + 1;
  const std::size_t nameBegin = pos;
  while (pos < text.size() && nameChar(text[pos])) ++pos;
  tag.name = text.substr(nameBegin, pos - nameBegin);
  for (;;) {
    // Remembered before whitespace is skipped, so an attribute's range runs from the whitespace in
    // front of its name.
    const std::size_t before = pos;
    pos = skipSpace(text, pos);
    if (pos >= text.size()) broken(begin);
    if (text[pos] == '>' || text[pos] == '/') {
      tag.closeBegin = pos;
      tag.selfClosing = text[pos] == '/';
      // For '/' the '>' after it is taken as given, as in a well-formed file; only the length is
      // checked.
      tag.end = pos + (tag.selfClosing ? 2 : 1);
      if (tag.end > text.size()) broken(begin);
      return tag;
    }
    SourceAttribute attribute;
    attribute.begin = before;
    const std::size_t name = pos;
    while (pos < text.size() && nameChar(text[pos])) ++pos;
    attribute.name = text.substr(name, pos - name);
    pos = skipSpace(text, pos);
    if (pos >= text.size() || text[pos] != '=') broken(name);
    pos = skipSpace(text, pos + 1);
    if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) broken(name);
    const char quote = text[pos];
    attribute.valueBegin = pos + 1;
    // A value ends at the next quote of the same kind, so the other kind of quote is plain text
    // inside it.
    attribute.valueEnd = text.find(quote, pos + 1);
    // A missing end quote or an empty attribute name throws at the name's offset.
    if (attribute.valueEnd == std::string_view::npos || attribute.name.empty()) broken(name);
    pos = attribute.valueEnd + 1;
    tag.attributes.push_back(attribute);
  }
}

std::size_t startTagEnd(std::string_view text, std::size_t begin) {
  std::size_t pos = begin;
  for (;;) {
    // Jumps from a quote to its matching quote so a '>' inside an attribute value does not end the
    // tag.
    pos = text.find_first_of("\"'>", pos);
    if (pos == std::string_view::npos) broken(begin);
    if (text[pos] == '>') return pos + 1;
    pos = text.find(text[pos], pos + 1);
    if (pos == std::string_view::npos) broken(begin);
    ++pos;
  }
}

std::size_t elementEnd(std::string_view text, std::size_t begin) {
  // Start tags are found by their quotes and '>' alone: none is taken apart.
  std::size_t pos = startTagEnd(text, begin);
  if (emptyElementEndsAt(text, pos)) return pos;
  std::size_t depth = 1;
  for (;;) {
    // Text between tags holds no raw '<' in a well-formed file, so each '<' found starts markup.
    pos = text.find('<', pos);
    if (pos == std::string_view::npos) broken(begin);
    const std::string_view rest = text.substr(pos);
    // "<!--" and "<![CDATA[" are tested before the plain "<!" case because both also start with
    // it; their content may hold '<' and is skipped whole.
    if (rest.starts_with("<!--")) {
      pos = after(text, pos + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      pos = after(text, pos + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      pos = after(text, pos + 2, "?>");
    } else if (rest.starts_with("</")) {
      pos = after(text, pos + 2, ">");
      if (--depth == 0) return pos;
    } else if (rest.starts_with("<!")) {
      pos = after(text, pos + 2, ">");
    } else {
      pos = startTagEnd(text, pos);
      // Only non-empty start tags open a level that a later end tag closes.
      if (!emptyElementEndsAt(text, pos)) ++depth;
    }
  }
}

std::size_t endTagBegin(std::string_view text, std::size_t begin) {
  const std::size_t end = elementEnd(text, begin);
  // Precondition: the element is not empty. Its end tag holds no "</" after its own start, so the
  // last "</" at or before end is that tag's start.
  return text.rfind("</", end);
}

std::string_view lineIndent(std::string_view text, std::size_t begin) {
  std::size_t pos = begin;
  while (pos > 0 && (text[pos - 1] == ' ' || text[pos - 1] == '\t')) --pos;
  if (pos == 0 || text[pos - 1] != '\n') return {};
  --pos;
  if (pos > 0 && text[pos - 1] == '\r') --pos;
  return text.substr(pos, begin - pos);
}

std::string decodeAttribute(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  std::size_t pos = 0;
  while (pos < raw.size()) {
    const std::size_t amp = raw.find('&', pos);
    // When no '&' remains, amp is npos and the substring takes the rest of raw.
    out.append(raw.substr(pos, amp - pos));
    if (amp == std::string_view::npos) break;
    const std::size_t semi = raw.find(';', amp);
    if (semi == std::string_view::npos) {
      // A '&' with no ';' after it is copied together with everything that follows, unchanged.
      out.append(raw.substr(amp));
      break;
    }
    const std::string_view name = raw.substr(amp + 1, semi - amp - 1);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    bool done = false;
    for (const auto& [entity, c] : kNamed) {
      if (name == entity) {
        out += c;
        done = true;
      }
    }
    // Numeric references are decimal after "#" or hex after "#x" or "#X"; the digits must fill the
    // reference and the code be at most 0x10FFFF, so "&#65;" gives "A" while "&#x;" stays as
    // written.
    if (!done && name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      std::uint32_t code = 0;
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      if (error == std::errc{} && end == digits.data() + digits.size() && code <= 0x10ffff) {
        out += encodeUtf8(static_cast<char32_t>(code));
        done = true;
      }
    }
    // Unknown or unreadable references are copied through, including their ';'.
    if (!done) out.append(raw.substr(amp, semi - amp + 1));
    pos = semi + 1;
  }
  return out;
}

}  // namespace host::svg_detail
