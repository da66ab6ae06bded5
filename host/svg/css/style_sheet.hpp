// Style sheets: the rules of <style> elements the host applies.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/svg/css/properties.hpp"
#include "host/svg/css/selectors.hpp"
#include "host/svg/css/style_note.hpp"

namespace host::svg_detail {

// A declaration of a property the host computes, checked when the sheet is read.
struct SheetDeclaration {
  Property property;
  std::string_view value;
  bool important = false;
};

// One selector of a rule with the rule's declarations; rules keep source order.
struct StyleRule {
  ComplexSelector selector;
  std::vector<SheetDeclaration> declarations;
  bool anyImportant = false;
};

// Appends the rules of `text` (without comments: see withoutComments), with
// views of it. What is skipped is noted: @-rules, selectors not supported,
// declarations that do not read.
void parseStyleSheet(std::string_view text, std::vector<StyleRule>& rules,
                     std::vector<StyleNote>& notes);

}  // namespace host::svg_detail
