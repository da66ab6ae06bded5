// Reading a number at the start of a text, as the update check and the
// frequency field have always read them.
#pragma once

#include <optional>
#include <string_view>

namespace kz {

// Leading white space skipped, then an optional sign, digits with an optional
// decimal point, an optional exponent; reading stops at the first character
// that cannot continue the number. Empty when the text starts with no number
// (at least one digit). Only this grammar: no "inf", "nan" or hexadecimal.
std::optional<double> leadingNumber(std::string_view text);

}  // namespace kz
