/*
 * Splits a sheet's text, already stripped of comments, into rules. It skips markup comment
 * delimiters and @-rules, splits each prelude into selectors and checks each declaration against
 * the property it names. The scanning helpers skip quoted strings, so braces, commas and
 * semicolons inside strings do not end anything. Everything that is skipped is recorded in notes.
 * Each selector of a rule becomes its own StyleRule, carrying a copy of the rule's declarations,
 * and all views point into the caller's text.
 */
#include "host/svg/css/style_sheet.hpp"

#include <cctype>
#include <string>

#include "host/svg/css/declarations.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// The first of `stops` at depth 0 from pos (strings and brackets skipped), or the end.
std::size_t findAtTop(std::string_view text, std::size_t pos, std::string_view stops) {
  // Only ( and [ change the depth, so a stop character inside url(...) or [...] is passed over. A
  // stray closing bracket at depth 0 is ignored rather than driving the depth negative. Braces are
  // not counted, so '{' can be used as a stop.
  int depth = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '"' || c == '\'') {
      pos = skipString(text, pos);
      continue;
    }
    if (depth == 0 && stops.find(c) != std::string_view::npos) return pos;
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    ++pos;
  }
  return text.size();
}

// Past the block whose '{' is at pos, nested blocks included.
std::size_t skipBlock(std::string_view text, std::size_t pos) {
  // Expects a '{' at pos, which raises the depth to 1. Returns one past the matching '}', or the
  // end of the text when the block never closes.
  int depth = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '"' || c == '\'') {
      pos = skipString(text, pos);
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0) return pos + 1;
    ++pos;
  }
  return text.size();
}

// Always yields at least one entry. An empty prelude, or one like "a,,b", therefore produces an
// empty selector, which parseSelector rejects, and the whole rule is dropped.
std::vector<std::string_view> splitSelectors(std::string_view prelude) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = findAtTop(prelude, start, ",");
    out.push_back(trim(prelude.substr(start, comma - start)));
    if (comma == prelude.size()) break;
    start = comma + 1;
  }
  return out;
}

void note(std::vector<StyleNote>& notes, StyleNote::Kind kind, std::string text) {
  notes.push_back(StyleNote{kind, std::move(text)});
}

// Declarations of properties the host does not compute are dropped without a note. CSS-wide
// keywords and values that need a CSS engine are kept unchecked; Cascade resolves them for each
// element.
std::vector<SheetDeclaration> readDeclarations(std::string_view body,
                                               std::vector<StyleNote>& notes) {
  std::vector<Declaration> declarations;
  std::vector<std::string_view> bad;
  parseDeclarations(body, declarations, bad);
  for (std::string_view b : bad) {
    note(notes, StyleNote::Kind::Invalid,
         "bad style declaration \"" + std::string(b) + "\" in a <style> sheet");
  }
  std::vector<SheetDeclaration> out;
  for (const Declaration& d : declarations) {
    const auto property = propertyFromCssName(d.name);
    if (!property) continue;  // nothing the host computes
    std::string_view value = d.value;
    if (cssWideKeyword(d.value) == CssWide::None && !needsCssEngine(d.value)) {
      try {
        validateValue(*property, d.value);
      } catch (const UnsupportedValue& e) {
        // Valid CSS, so it still wins the cascade, as a value the host cannot use.
        note(notes, StyleNote::Kind::NotApplied,
             std::string(e.what()) + " in a <style> sheet; taken as unset");
        // A literal, so the view stays valid. It makes the declaration override lower rules the
        // way unset does.
        value = "unset";
      } catch (const SyntaxError& e) {
        note(notes, StyleNote::Kind::Invalid, std::string(e.what()) + " in a <style> sheet");
        continue;
      }
    }
    out.push_back(SheetDeclaration{*property, value, d.important});
  }
  return out;
}

// The name includes the '@' and runs over letters, digits, '-' and '_', lowercased: "@Media
// screen" gives "@media".
std::string atRuleName(std::string_view text, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                               text[end] == '-' || text[end] == '_')) {
    ++end;
  }
  std::string name(text.substr(pos, end - pos));
  for (char& c : name) c = asciiLower(c);
  return name;
}

}  // namespace

void parseStyleSheet(std::string_view text, std::vector<StyleRule>& rules,
                     std::vector<StyleNote>& notes) {
  std::size_t pos = 0;
  while (true) {
    skipSpaces(text, pos);
    if (pos >= text.size()) break;
    // Markup comment delimiters are allowed around a sheet.
    if (text.substr(pos, 4) == "<!--") {
      pos += 4;
      continue;
    }
    if (text.substr(pos, 3) == "-->") {
      pos += 3;
      continue;
    }
    if (text[pos] == '@') {
      const std::string name = atRuleName(text, pos);
      // A statement rule such as @import ends one past its ';'. A block rule such as @media is
      // skipped whole, together with its nested blocks. Only @charset goes without a note.
      const std::size_t stop = findAtTop(text, pos, ";{");
      const std::size_t end =
          stop < text.size() && text[stop] == '{' ? skipBlock(text, stop) : stop + 1;
      if (name != "@charset") {
        note(notes, StyleNote::Kind::NotApplied,
             "the " + name + " rule of a <style> sheet is not applied");
      }
      pos = end;
      continue;
    }
    // With no '{' left, the trailing text cannot form a rule. It is noted as invalid and parsing
    // ends.
    const std::size_t open = findAtTop(text, pos, "{");
    if (open == text.size()) {
      note(notes, StyleNote::Kind::Invalid,
           "a <style> sheet ends in \"" + std::string(trim(text.substr(pos))) + "\"");
      break;
    }
    const std::size_t end = skipBlock(text, open);
    const std::string_view prelude = trim(text.substr(pos, open - pos));
    // The body stops before the closing brace when there is one. For a block that never closes,
    // the body runs to the end of the text.
    const std::size_t bodyEnd = end > open + 1 && text[end - 1] == '}' ? end - 1 : end;
    const std::string_view body = text.substr(open + 1, bodyEnd - open - 1);
    pos = end;

    // One selector the host cannot match makes the whole rule invalid in CSS.
    std::vector<ComplexSelector> selectors;
    std::string whyNot;
    // Stops at the first selector that does not parse. A non-empty whyNot then drops the whole
    // rule, with all its selectors.
    for (std::string_view s : splitSelectors(prelude)) {
      auto selector = parseSelector(s, whyNot);
      if (!selector) break;
      selectors.push_back(std::move(*selector));
    }
    if (!whyNot.empty()) {
      note(notes, StyleNote::Kind::NotApplied,
           "the <style> rule \"" + std::string(prelude) + "\" is not applied: " + whyNot);
      continue;
    }
    const std::vector<SheetDeclaration> declarations = readDeclarations(body, notes);
    // A rule without any usable declaration adds nothing.
    if (declarations.empty()) continue;
    bool important = false;
    for (const SheetDeclaration& d : declarations) important = important || d.important;
    // The selectors of one rule get consecutive indices, so their source order is kept. Each one
    // carries its own specificity.
    for (ComplexSelector& selector : selectors) {
      rules.push_back(StyleRule{std::move(selector), declarations, important});
    }
  }
}

}  // namespace host::svg_detail
