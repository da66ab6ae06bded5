// Selectors of style sheet rules: type, class, id, universal, compound, and the
// descendant and child combinators.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace host::svg_detail {

struct CompoundSelector {
  std::string_view type;  // empty for any element
  std::string_view id;    // empty for none
  std::vector<std::string_view> classes;
};

enum class Combinator { Descendant, Child };

struct ComplexSelector {
  std::vector<CompoundSelector> compounds;  // left to right
  std::vector<Combinator> combinators;      // between compounds[i] and compounds[i + 1]
  std::uint32_t specificity = 0;            // ids, classes, types in falling weight
};

// One selector of a list, with views of `text`; none, with the reason in
// whyNot, for what the host does not match (attributes, pseudo-classes, ...).
std::optional<ComplexSelector> parseSelector(std::string_view text, std::string& whyNot);

// The element's name without a namespace prefix.
std::string_view localName(const pugi::xml_node& element);

bool matches(const ComplexSelector& selector, const pugi::xml_node& element);

}  // namespace host::svg_detail
