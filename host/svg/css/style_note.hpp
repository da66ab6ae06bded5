// What the style computation could not work out exactly.
#pragma once

#include <string>

namespace host::svg_detail {

struct StyleNote {
  // Invalid: a value or declaration that does not read, ignored as CSS says.
  // NotApplied: valid, but beyond what the host works out (media rules,
  // selectors it does not match, var(), ...).
  enum class Kind { Invalid, NotApplied };
  Kind kind;
  std::string text;
  friend bool operator==(const StyleNote&, const StyleNote&) = default;
};

}  // namespace host::svg_detail
