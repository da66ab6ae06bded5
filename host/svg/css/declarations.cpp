/*
 * Splits CSS declaration blocks into name, value and !important entries, and strips comments. Each
 * Declaration and each bad entry is a view into the caller's block, so the block must outlive
 * them. parseDeclarations walks the text once, skipping quoted strings and tracking bracket depth
 * so that semicolons inside url() or [] don't split. addDeclaration then trims each piece and
 * removes a trailing !important.
 */
#include "host/svg/css/declarations.hpp"

#include <cctype>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

std::size_t skipString(std::string_view text, std::size_t pos) {
  const char quote = text[pos++];
  while (pos < text.size() && text[pos] != quote) {
    // A backslash skips the next character, so an escaped quote doesn't end the string. An
    // unterminated string runs to the end of the text.
    if (text[pos] == '\\') ++pos;
    ++pos;
  }
  return pos < text.size() ? pos + 1 : text.size();
}

namespace {

bool endsWithImportant(std::string_view& value) {
  static constexpr std::string_view kWord = "important";
  if (value.size() < kWord.size() + 1) return false;
  const std::string_view tail = value.substr(value.size() - kWord.size());
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    if (asciiLower(tail[i]) != kWord[i]) return false;
  }
  const std::string_view rest = trim(value.substr(0, value.size() - kWord.size()));
  if (rest.empty() || rest.back() != '!') return false;
  value = trim(rest.substr(0, rest.size() - 1));
  return true;
}

void addDeclaration(std::string_view text, std::vector<Declaration>& out,
                    std::vector<std::string_view>& bad) {
  const std::string_view t = trim(text);
  if (t.empty()) return;
  const std::size_t colon = t.find(':');
  const std::string_view name = colon == std::string_view::npos ? "" : trim(t.substr(0, colon));
  // No colon, or nothing before it, sends the whole trimmed piece to bad. A colon with nothing
  // after it still gives a declaration with an empty value.
  if (name.empty()) {
    bad.push_back(t);
    return;
  }
  Declaration d;
  d.name = name;
  d.value = trim(t.substr(colon + 1));
  d.important = endsWithImportant(d.value);
  out.push_back(d);
}

}  // namespace

void parseDeclarations(std::string_view block, std::vector<Declaration>& out,
                       std::vector<std::string_view>& bad) {
  std::size_t start = 0, pos = 0;
  int depth = 0;
  while (pos < block.size()) {
    const char c = block[pos];
    if (c == '"' || c == '\'') {
      pos = skipString(block, pos);
      continue;
    }
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == ';' && depth == 0) {
      addDeclaration(block.substr(start, pos - start), out, bad);
      start = pos + 1;
    }
    ++pos;
  }
  // The text after the last semicolon is a declaration too. Empty pieces, such as the one after a
  // final ';', are dropped by addDeclaration.
  addDeclaration(block.substr(start), out, bad);
}

bool hasComment(std::string_view text) {
  return text.find("/*") != std::string_view::npos;
}

std::string withoutComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '"' || c == '\'') {
      const std::size_t end = skipString(text, pos);
      out.append(text.substr(pos, end - pos));
      pos = end;
    } else if (text.substr(pos, 2) == "/*") {
      const std::size_t end = text.find("*/", pos + 2);
      // An unclosed comment swallows the rest of the text. Each comment becomes one space, so the
      // tokens on either side stay apart.
      pos = end == std::string_view::npos ? text.size() : end + 2;
      out += ' ';
    } else {
      out += c;
      ++pos;
    }
  }
  return out;
}

}  // namespace host::svg_detail
