// Computed style of elements: presentation attributes, <style> sheets, the
// style attribute, !important and inheritance, in CSS's order.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/svg/css/declarations.hpp"
#include "host/svg/css/properties.hpp"
#include "host/svg/css/style_note.hpp"
#include "host/svg/css/style_sheet.hpp"

namespace pugi {
class xml_node;
}

namespace host::svg_detail {

// The lengths whose em and ex CSS resolves where they are declared, not where
// they are inherited to.
inline constexpr std::array<Property, 3> kEmLengths{
    Property::StrokeWidth, Property::StrokeDasharray, Property::StrokeDashoffset};

// Values are trimmed texts: views of the XML document's attribute values, of the
// resolver's sheets, or of static initial values. Keep both alive while in use.
struct ComputedStyle {
  std::array<std::string_view, kPropertyCount> values{};
  double fontSize = 16;  // user units
  // Per kEmLengths: the font size of the element that declared it.
  std::array<double, kEmLengths.size()> emBase{16, 16, 16};

  std::string_view operator[](Property p) const { return values[static_cast<std::size_t>(p)]; }
  // What the root's parent passes on: every initial value.
  static const ComputedStyle& initial();
};

class StyleResolver {
 public:
  // Reads every <style> element under root (text and CDATA alike).
  explicit StyleResolver(const pugi::xml_node& root);
  StyleResolver(const StyleResolver&) = delete;
  StyleResolver& operator=(const StyleResolver&) = delete;

  // What in the sheets is not applied or does not read.
  const std::vector<StyleNote>& documentNotes() const { return documentNotes_; }
  bool hasRules() const { return !rules_.empty(); }

  // The element's style given its parent's (ComputedStyle::initial() for the
  // root). Appends to notes, when given, what is not worked out exactly. Not
  // safe to call from several threads at once.
  ComputedStyle computeStyle(const pugi::xml_node& element, const ComputedStyle& parent,
                             std::vector<StyleNote>* notes) const;

 private:
  void addSheet(const pugi::xml_node& style);
  void index();
  void collectRules(const pugi::xml_node& element) const;

  std::deque<std::string> texts_;  // sheets, and style attributes, without comments
  std::vector<StyleRule> rules_;
  std::vector<StyleNote> documentNotes_;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> byId_, byClass_, byType_;
  std::vector<std::uint32_t> universal_;
  // Scratch space reused between elements.
  mutable std::vector<std::uint32_t> matched_;
  mutable std::vector<Declaration> declarations_;
  mutable std::vector<std::string_view> bad_;
  mutable std::deque<std::string> uncommented_;
};

}  // namespace host::svg_detail
