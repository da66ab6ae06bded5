/*
 * Parses a small subset of CSS selectors and matches them against pugixml elements. The subset is
 * compound selectors joined by descendant or child combinators. SelectorParser reads the text
 * once: a compound, then whitespace or '>', then the next compound. It stores the reason for the
 * first construct it rejects in the caller's whyNot string. The selectors it returns hold views
 * into the parsed text, so that text must outlive them. Matching starts with the rightmost
 * compound on the element itself and walks up through its parents, one compound to the left at a
 * time.
 */
#include "host/svg/css/selectors.hpp"

#include <pugixml.hpp>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// Bytes of 0x80 and above count as name characters, so UTF-8 names read as a single name.
bool isNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' ||
         c == '_' || u >= 0x80;
}

class SelectorParser {
 public:
  SelectorParser(std::string_view text, std::string& whyNot) : text_(trim(text)), whyNot_(whyNot) {}

  std::optional<ComplexSelector> parse() {
    if (text_.empty()) return fail("an empty selector");
    ComplexSelector selector;
    std::uint32_t ids = 0, classes = 0, types = 0;
    while (true) {
      CompoundSelector compound;
      if (!readCompound(compound)) return std::nullopt;
      ids += compound.id.empty() ? 0 : 1;
      classes += static_cast<std::uint32_t>(compound.classes.size());
      types += compound.type.empty() ? 0 : 1;
      selector.compounds.push_back(std::move(compound));
      // `before` tells a run of spaces apart from no separator at all. In "g rect", pos_ advances
      // and a descendant combinator is recorded. In "rect[x]", pos_ stops on '[' with no spaces
      // and the selector is reported through unsupported.
      const std::size_t before = pos_;
      skipSpaces(text_, pos_);
      if (pos_ == text_.size()) break;
      const char c = text_[pos_];
      // Spaces on both sides of '>' are skipped, so "g > rect" and "g>rect" parse alike.
      if (c == '>') {
        ++pos_;
        skipSpaces(text_, pos_);
        selector.combinators.push_back(Combinator::Child);
      } else if (c == '+' || c == '~') {
        return fail(std::string("the sibling combinator '") + c + "'");
      } else if (pos_ > before) {
        selector.combinators.push_back(Combinator::Descendant);
      } else {
        return unsupported(c);
      }
    }
    // Each count gets ten bits and is capped at 1023, so it cannot carry into the next field. For
    // example, one id, two classes and one type give 1<<20 | 2<<10 | 1 = 1050625, which ranks
    // above every selector without an id.
    const auto clamp = [](std::uint32_t n) { return n > 1023 ? 1023u : n; };
    selector.specificity = clamp(ids) << 20 | clamp(classes) << 10 | clamp(types);
    return selector;
  }

 private:
  // Returns nullopt_t so that parse() can write `return fail(...)`. A later failure overwrites
  // whyNot_, so only the last reason is kept.
  std::nullopt_t fail(const std::string& what) {
    whyNot_ = what + " in \"" + std::string(text_) + "\" is not supported";
    return std::nullopt;
  }

  std::nullopt_t unsupported(char c) {
    if (c == '[') return fail("an attribute selector");
    if (c == ':') return fail("a pseudo-class or pseudo-element");
    if (c == '|') return fail("a namespace prefix");
    if (c == '\\') return fail("an escaped name");
    return fail(std::string("the character '") + c + "'");
  }

  // Returns a possibly empty view of text_ covering the run of name characters at pos_.
  std::string_view name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  bool readCompound(CompoundSelector& compound) {
    bool any = false;
    if (pos_ < text_.size() && text_[pos_] == '*') {
      ++pos_;
      any = true;
    } else {
      compound.type = name();
      any = !compound.type.empty();
    }
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c != '#' && c != '.') break;
      ++pos_;
      const std::string_view n = name();
      if (n.empty()) {
        fail(std::string("a '") + c + "' without a name");
        return false;
      }
      if (c == '#') {
        // One element cannot carry two different ids. An empty class is therefore added, and
        // hasClass never matches an empty class, so "#a#b" parses but matches nothing.
        if (!compound.id.empty() && compound.id != n)
          compound.classes.push_back({});  // never matches
        compound.id = n;
      } else {
        compound.classes.push_back(n);
      }
      any = true;
    }
    // A compound must end at the end of the text, at whitespace or at a combinator. Anything else,
    // such as '[' or ':', rejects the whole selector.
    if (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != '>' && text_[pos_] != '+' &&
        text_[pos_] != '~') {
      unsupported(text_[pos_]);
      return false;
    }
    // Nothing was read. Either the text starts with something like ":hover", or it ends just after
    // a combinator, as in "g >".
    if (!any) {
      if (pos_ < text_.size()) {
        unsupported(text_[pos_]);
      } else {
        fail("a combinator without a selector after it");
      }
      return false;
    }
    return true;
  }

  std::string_view text_;
  std::string& whyNot_;
  std::size_t pos_ = 0;
};

// Compares whole whitespace-separated tokens, so "a" does not match a class list of "ab". An empty
// wanted name is refused first.
bool hasClass(std::string_view list, std::string_view wanted) {
  if (wanted.empty()) return false;
  std::size_t pos = 0;
  while (pos < list.size()) {
    skipSpaces(list, pos);
    const std::size_t start = pos;
    while (pos < list.size() && !isSpace(list[pos])) ++pos;
    if (list.substr(start, pos - start) == wanted) return true;
  }
  return false;
}

bool matchesCompound(const CompoundSelector& compound, const pugi::xml_node& element) {
  // Compares against the local name, so a prefixed "svg:rect" element matches the selector "rect".
  if (!compound.type.empty() && localName(element) != compound.type) return false;
  if (!compound.id.empty() && compound.id != element.attribute("id").value()) return false;
  if (compound.classes.empty()) return true;
  const std::string_view list = element.attribute("class").value();
  for (std::string_view c : compound.classes) {
    if (!hasClass(list, c)) return false;
  }
  return true;
}

bool isElement(const pugi::xml_node& node) {
  return node.type() == pugi::node_element;
}

// Matching right to left. A failure found past a descendant combinator's
// search means no element further up can help either, which keeps deep trees
// linear rather than exponential.
enum class Match { Yes, TryFurtherUp, No };

// If compound i fails on this element, the result is TryFurtherUp, so a descendant search moves on
// to the next ancestor. With a child combinator only the direct parent is tried, and a miss there
// is final. With a descendant combinator each ancestor is tried in turn; the loop stops at the
// first Yes or No, because a No from the deeper compounds cannot turn into a match higher up.
Match matchFrom(const ComplexSelector& s, std::size_t i, const pugi::xml_node& element) {
  if (!matchesCompound(s.compounds[i], element)) return Match::TryFurtherUp;
  if (i == 0) return Match::Yes;
  pugi::xml_node up = element.parent();
  if (s.combinators[i - 1] == Combinator::Child) {
    // Above the root element the parent is not an element, so a child combinator there yields No.
    return isElement(up) ? matchFrom(s, i - 1, up) : Match::No;
  }
  for (; isElement(up); up = up.parent()) {
    const Match m = matchFrom(s, i - 1, up);
    if (m != Match::TryFurtherUp) return m;
  }
  return Match::No;
}

}  // namespace

std::optional<ComplexSelector> parseSelector(std::string_view text, std::string& whyNot) {
  return SelectorParser(text, whyNot).parse();
}

std::string_view localName(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  // Drops everything up to and including the first colon: "svg:rect" gives "rect".
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool matches(const ComplexSelector& selector, const pugi::xml_node& element) {
  // A selector with no compounds never matches.
  return !selector.compounds.empty() &&
         matchFrom(selector, selector.compounds.size() - 1, element) == Match::Yes;
}

}  // namespace host::svg_detail
