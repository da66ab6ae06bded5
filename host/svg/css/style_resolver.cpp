/*
 * Computes each element's style by running CSS's cascade over presentation attributes, <style>
 * sheet rules and the style attribute. The constructor collects the text of every <style> element
 * into texts_, parses its rules and indexes them by the rightmost compound of each rule's
 * selector, so computeStyle tests only candidate rules for an element. computeStyle starts from
 * inherited or initial values and feeds declarations to a Cascade in rising precedence, with each
 * later apply overwriting the earlier ones. It then resolves the font size and the em bases. The
 * mutable scratch members make computeStyle unsafe to call from several threads at once.
 */
#include "host/svg/css/style_resolver.hpp"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "host/svg/css/declarations.hpp"
#include "host/svg/lengths.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

bool isStyleElement(const pugi::xml_node& node) {
  return node.type() == pugi::node_element && localName(node) == "style";
}

// A sheet whose type says it is not CSS is not applied.
bool isCss(const pugi::xml_node& style) {
  // A missing or empty type counts as CSS. The check trims and compares case-insensitively, so "
  // Text/CSS " is applied.
  const pugi::xml_attribute type = style.attribute("type");
  if (!type) return true;
  std::string t(trim(type.value()));
  for (char& c : t) c = asciiLower(c);
  return t.empty() || t == "text/css";
}

// The absolute keywords map to the fixed sizes in the table. larger and smaller scale the parent's
// size by 1.2, so a parent of 20 gives 24 or about 16.67. Any other value returns -1, which
// fontSizeOf reads as "not a keyword".
double keywordFontSize(std::string_view value, double parent) {
  struct Size {
    std::string_view word;
    double px;
  };
  static constexpr Size kSizes[] = {{"xx-small", 9},  {"x-small", 10},  {"small", 13},
                                    {"medium", 16},   {"large", 18},    {"x-large", 24},
                                    {"xx-large", 32}, {"xxx-large", 48}};
  std::string v(value);
  for (char& c : v) c = asciiLower(c);
  for (const Size& s : kSizes) {
    if (v == s.word) return s.px;
  }
  if (v == "larger") return parent * 1.2;
  if (v == "smaller") return parent / 1.2;
  return -1;
}

// Font size in user units; relative sizes against the parent's.
double fontSizeOf(std::string_view value, double parent) {
  const double keyword = keywordFontSize(value, parent);
  if (keyword >= 0) return keyword;
  // An unreadable length keeps the parent's size. A percentage is taken of the parent's size: 150%
  // of 12 gives 18. Other units go through resolveLength with the parent's size as the font size.
  const auto length = tryParseLength(value);
  if (!length) return parent;
  if (length->unit == LengthUnit::Percent) return parent * length->value / 100;
  return resolveLength(*length, LengthContext{0, 0, parent}, PercentOf::Diagonal);
}

// Writes declarations into out_ one at a time, each overwriting the last, so callers must apply
// them in rising precedence. It also records whether font-size and each kEmLengths property got a
// value of this element or an inherited one. finish needs those flags.
class Cascade {
 public:
  Cascade(const ComputedStyle& parent, ComputedStyle& out, std::vector<StyleNote>* notes)
      : parent_(parent), out_(out), notes_(notes) {}

  // checked: the value was validated when its sheet was read.
  void apply(Property p, std::string_view value, bool checked) {
    const auto i = static_cast<std::size_t>(p);
    // CSS-wide keywords come before any validation. inherit copies the parent's value and marks it
    // not own. initial takes the initial value and marks it own. unset picks between the two by
    // whether the property inherits.
    switch (cssWideKeyword(value)) {
      case CssWide::Inherit:
        set(p, parent_.values[i], /*own=*/false);
        return;
      case CssWide::Initial:
        set(p, initialValue(p), /*own=*/true);
        return;
      case CssWide::Unset:
        unset(p);
        return;
      case CssWide::None:
        break;
    }
    if (needsCssEngine(value)) {
      note(StyleNote::Kind::NotApplied, std::string(propertyName(p)) + " \"" + std::string(value) +
                                            "\" is not worked out (it needs a CSS engine); "
                                            "taken as unset");
      unset(p);
      return;
    }
    // Values from attributes are checked here, while sheet values were already checked when the
    // sheet was read. UnsupportedValue is caught first: such a value still overrides lower
    // declarations by becoming unset. A syntax error returns without a set, so the earlier value
    // stays in place.
    if (!checked) {
      try {
        validateValue(p, value);
      } catch (const UnsupportedValue& e) {
        note(StyleNote::Kind::NotApplied, std::string(e.what()) + "; taken as unset");
        unset(p);
        return;
      } catch (const SyntaxError& e) {
        note(StyleNote::Kind::Invalid, std::string(e.what()) + "; ignored");
        return;
      }
    }
    // color: currentColor is the inherited colour.
    if (p == Property::Color && equalsCurrentColor(value)) {
      set(p, parent_.values[i], /*own=*/false);
      return;
    }
    set(p, value, /*own=*/true);
  }

  // Must run after the last apply. The font size is worked out from this element's own value only
  // when set marked it own; otherwise it is copied from the parent. Each em base is this element's
  // font size when the length was declared here, and the parent's base otherwise. So an inherited
  // stroke-width of 2em keeps the font size of the element that declared it.
  void finish() {
    out_.fontSize =
        fontSet_ ? fontSizeOf(out_[Property::FontSize], parent_.fontSize) : parent_.fontSize;
    for (std::size_t k = 0; k < kEmLengths.size(); ++k) {
      out_.emBase[k] = ownLength_[k] ? out_.fontSize : parent_.emBase[k];
    }
  }

  void note(StyleNote::Kind kind, std::string text) {
    if (notes_) notes_->push_back(StyleNote{kind, std::move(text)});
  }

 private:
  // Compares case-insensitively without allocating. Only the bare word matches, with no
  // surrounding spaces.
  static bool equalsCurrentColor(std::string_view v) {
    static constexpr std::string_view kWord = "currentcolor";
    if (v.size() != kWord.size()) return false;
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (asciiLower(v[k]) != kWord[k]) return false;
    }
    return true;
  }

  // Inherited properties take the parent's value and are marked not own. All other properties take
  // their initial value and are marked own.
  void unset(Property p) {
    if (isInherited(p)) {
      set(p, parent_.values[static_cast<std::size_t>(p)], /*own=*/false);
    } else {
      set(p, initialValue(p), /*own=*/true);
    }
  }

  // own: the font size is worked out from this value, not taken from the parent.
  void set(Property p, std::string_view value, bool own) {
    out_.values[static_cast<std::size_t>(p)] = value;
    if (p == Property::FontSize) fontSet_ = own;
    for (std::size_t k = 0; k < kEmLengths.size(); ++k) {
      if (p == kEmLengths[k]) ownLength_[k] = own;
    }
  }

  const ComputedStyle& parent_;
  ComputedStyle& out_;
  std::vector<StyleNote>* notes_;
  bool fontSet_ = false;
  std::array<bool, kEmLengths.size()> ownLength_{};
};

}  // namespace

// Built once, on the first call. Every em base equals the default font size of 16.
const ComputedStyle& ComputedStyle::initial() {
  static const ComputedStyle style = [] {
    ComputedStyle s;
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
      s.values[i] = initialValue(static_cast<Property>(i));
    }
    s.emBase.fill(s.fontSize);
    return s;
  }();
  return style;
}

// Walks the tree depth-first in document order without recursion. The walk does not go into the
// children of a <style> element. It climbs until it finds a next sibling and stops when it gets
// back to root. Sheets are appended in document order, so rule indices follow source order across
// all sheets.
StyleResolver::StyleResolver(const pugi::xml_node& root) {
  // Iterative, so that any nesting depth is fine.
  pugi::xml_node node = root;
  while (node) {
    if (isStyleElement(node)) {
      addSheet(node);
    } else if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && node != root && !node.next_sibling()) node = node.parent();
    if (!node || node == root) break;
    node = node.next_sibling();
  }
  index();
}

void StyleResolver::addSheet(const pugi::xml_node& style) {
  // A sheet that is not CSS is noted and skipped whole.
  if (!isCss(style)) {
    documentNotes_.push_back(
        StyleNote{StyleNote::Kind::NotApplied, "a <style> sheet of type \"" +
                                                   std::string(style.attribute("type").value()) +
                                                   "\" is not applied"});
    return;
  }
  // Media other than empty, all or screen is noted, but the sheet is still applied.
  if (style.attribute("media")) {
    const std::string_view media = trim(style.attribute("media").value());
    if (!media.empty() && media != "all" && media != "screen") {
      documentNotes_.push_back(StyleNote{StyleNote::Kind::NotApplied,
                                         "a <style> sheet for media \"" + std::string(media) +
                                             "\" is applied as if for the screen"});
    }
  }
  // Joins the text and CDATA children. texts_ is a deque, so adding a sheet does not move earlier
  // strings, and the rules keep their views valid.
  std::string text;
  for (const pugi::xml_node child : style.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  texts_.push_back(withoutComments(text));
  parseStyleSheet(texts_.back(), rules_, documentNotes_);
}

// Each rule goes into exactly one bucket, keyed by its rightmost compound: the id if there is one,
// else the first class, else the type, else the universal list. Any element that matches the rule
// must carry that key, so collectRules finds the rule through the element's own id, class tokens
// or local name.
void StyleResolver::index() {
  for (std::uint32_t i = 0; i < rules_.size(); ++i) {
    const CompoundSelector& last = rules_[i].selector.compounds.back();
    if (!last.id.empty()) {
      byId_[last.id].push_back(i);
    } else if (!last.classes.empty()) {
      byClass_[last.classes.front()].push_back(i);
    } else if (!last.type.empty()) {
      byType_[last.type].push_back(i);
    } else {
      universal_.push_back(i);
    }
  }
}

// Gathers candidate indices from the buckets for the element's id, its local name and each of its
// class tokens, plus every universal rule. It then sorts them and removes duplicates, because a
// repeated class token such as "a a" adds the same rules twice. Finally it drops rules whose full
// selector does not match.
void StyleResolver::collectRules(const pugi::xml_node& element) const {
  matched_.clear();
  const auto add = [&](const std::unordered_map<std::string_view, std::vector<std::uint32_t>>& map,
                       std::string_view key) {
    // An element without an id gives an empty value, which is skipped here.
    if (map.empty() || key.empty()) return;
    const auto it = map.find(key);
    if (it != map.end()) matched_.insert(matched_.end(), it->second.begin(), it->second.end());
  };
  add(byId_, element.attribute("id").value());
  add(byType_, localName(element));
  if (!byClass_.empty()) {
    const std::string_view list = element.attribute("class").value();
    std::size_t pos = 0;
    while (pos < list.size()) {
      skipSpaces(list, pos);
      const std::size_t start = pos;
      while (pos < list.size() && !isSpace(list[pos])) ++pos;
      add(byClass_, list.substr(start, pos - start));
    }
  }
  matched_.insert(matched_.end(), universal_.begin(), universal_.end());
  std::sort(matched_.begin(), matched_.end());
  matched_.erase(std::unique(matched_.begin(), matched_.end()), matched_.end());
  std::erase_if(matched_, [&](std::uint32_t i) { return !matches(rules_[i].selector, element); });
  // Specificity first, then source order (the index).
  std::sort(matched_.begin(), matched_.end(), [&](std::uint32_t a, std::uint32_t b) {
    const auto sa = rules_[a].selector.specificity, sb = rules_[b].selector.specificity;
    return sa != sb ? sa < sb : a < b;
  });
}

ComputedStyle StyleResolver::computeStyle(const pugi::xml_node& element,
                                          const ComputedStyle& parent,
                                          std::vector<StyleNote>* notes) const {
  // Every element starts here: inherited properties are copied from the parent and all others take
  // their initial value.
  ComputedStyle out;
  for (std::size_t i = 0; i < kPropertyCount; ++i) {
    const auto p = static_cast<Property>(i);
    out.values[i] = isInherited(p) ? parent.values[i] : initialValue(p);
  }
  Cascade cascade(parent, out, notes);

  // Presentation attributes, the lowest.
  pugi::xml_attribute style;
  // Presentation attributes are applied in attribute order. The style attribute is only remembered
  // here, because it outranks the sheets and is applied later.
  for (const pugi::xml_attribute a : element.attributes()) {
    const std::string_view name = a.name();
    if (name == "style") {
      style = a;
    } else if (const auto p = propertyFromAttribute(name)) {
      cascade.apply(*p, trim(a.value()), /*checked=*/false);
    }
  }

  // collectRules fills matched_, which the sheet lambda then reads.
  if (!rules_.empty()) collectRules(element);
  const auto sheet = [&](bool important) {
    if (rules_.empty()) return;
    for (const std::uint32_t i : matched_) {
      const StyleRule& rule = rules_[i];
      // anyImportant lets the important pass skip rules that have no !important declaration.
      if (important && !rule.anyImportant) continue;
      for (const SheetDeclaration& d : rule.declarations) {
        if (d.important == important) cascade.apply(d.property, d.value, /*checked=*/true);
      }
    }
  };

  declarations_.clear();
  bad_.clear();
  // A style attribute with comments is copied without them into uncommented_. The deque keeps that
  // copy in place, so computed values that view it stay valid while the resolver lives.
  if (style) {
    std::string_view text = style.value();
    if (hasComment(text)) {
      uncommented_.push_back(withoutComments(text));
      text = uncommented_.back();
    }
    parseDeclarations(text, declarations_, bad_);
    for (std::string_view b : bad_) {
      cascade.note(StyleNote::Kind::Invalid,
                   "bad style declaration \"" + std::string(b) + "\"; ignored");
    }
  }
  const auto styleAttribute = [&](bool important) {
    for (const Declaration& d : declarations_) {
      if (d.important != important) continue;
      if (const auto p = propertyFromCssName(d.name)) cascade.apply(*p, d.value, /*checked=*/false);
    }
  };

  // The passes run in this order: normal sheet rules, the normal style attribute, important sheet
  // rules, then the important style attribute. Each pass can override the ones before it, all
  // above the presentation attributes.
  sheet(/*important=*/false);
  styleAttribute(/*important=*/false);
  sheet(/*important=*/true);
  styleAttribute(/*important=*/true);
  cascade.finish();
  return out;
}

}  // namespace host::svg_detail
