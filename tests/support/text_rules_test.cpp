// The support code's small text rules: numbers as text, numbers read from
// text, and replacing every occurrence.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "support/about.hpp"
#include "support/prefs.hpp"
#include "support/version_number.hpp"

namespace {

// One row: a double and the exact text numberToText must return for it.
struct NumberText {
  double value;
  const char* text;
};

class NumberToText : public ::testing::TestWithParam<NumberText> {};

// Halves move away from zero, so 2.5 gives "3" and -2.5 gives "-3". Anything nearer zero than a
// half, such as 0.4 or -0.4, gives "0" with no minus sign.
TEST_P(NumberToText, RoundsHalvesAwayFromZeroWithoutDecimals) {
  EXPECT_EQ(kz::numberToText(GetParam().value), GetParam().text);
}

// The last two rows are the largest and smallest 32-bit int values, which must come out as all
// their digits.
INSTANTIATE_TEST_SUITE_P(Values, NumberToText,
                         ::testing::Values(NumberText{7, "7"}, NumberText{64, "64"},
                                           NumberText{-3, "-3"}, NumberText{2.5, "3"},
                                           NumberText{-2.5, "-3"}, NumberText{0.4, "0"},
                                           NumberText{-0.4, "0"}, NumberText{120, "120"},
                                           NumberText{2147483647.0, "2147483647"},
                                           NumberText{-2147483648.0, "-2147483648"}));

// A text, and the number leadingNumber must read from its start, or nullopt when it must read
// none.
struct Leading {
  const char* text;
  std::optional<double> number;
};

class LeadingNumber : public ::testing::TestWithParam<Leading> {};

// Presence is asserted first so that an absent number is never dereferenced. Values are compared
// exactly, so a parse must give the same double as the literal.
TEST_P(LeadingNumber, ReadsOnlyTheDecimalGrammar) {
  const auto read = kz::leadingNumber(GetParam().text);
  ASSERT_EQ(read.has_value(), GetParam().number.has_value()) << GetParam().text;
  if (read) {
    EXPECT_EQ(*read, *GetParam().number) << GetParam().text;
  }
}

// Leading whitespace is skipped, and reading stops at the first character that cannot continue the
// number, so "16.0.5" reads 16. An exponent with no digits is dropped ("5e-" reads 5), "0x1A"
// reads only the 0, and inf or nan read nothing. Out-of-range exponents give plus or minus
// HUGE_VAL, or 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    ::testing::Values(
        Leading{"16.02", 16.02}, Leading{"16.03", 16.03}, Leading{"16.1", 16.1},
        Leading{"16.0.5", 16.0}, Leading{"  16.03\n", 16.03}, Leading{"\t\n 21", 21.0},
        Leading{"14 days", 14.0}, Leading{"1e1", 10.0}, Leading{"1E+2x", 100.0}, Leading{"7.", 7.0},
        Leading{".5", 0.5}, Leading{"+8", 8.0}, Leading{"-3", -3.0}, Leading{"2e", 2.0},
        Leading{"5e-", 5.0}, Leading{"", std::nullopt}, Leading{"days", std::nullopt},
        Leading{".", std::nullopt}, Leading{"-", std::nullopt}, Leading{"inf", std::nullopt},
        Leading{"nan", std::nullopt}, Leading{"infinity", std::nullopt}, Leading{"0x1A", 0.0},
        Leading{"1e400", HUGE_VAL}, Leading{"-1e400", -HUGE_VAL}, Leading{"1e-400", 0.0}));

struct Replacement {
  const char* text;
  const char* pattern;
  const char* replacement;
  const char* result;
};

class ReplaceAll : public ::testing::TestWithParam<Replacement> {};

// Matches are consumed from the left, so "xxx" with "xx" gives "yx" because the last x cannot
// match alone. Inserted text is never searched again, so "a" to "aa" in "aaa" stops at six a's.
TEST_P(ReplaceAll, ReplacesLeftToRightWithoutOverlapsOrRescans) {
  const Replacement& r = GetParam();
  EXPECT_EQ(kz::replaceAll(r.text, r.pattern, r.replacement), r.result);
}

// Text without the pattern, and empty text, come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplaceAll,
    ::testing::Values(Replacement{"no break here", "\n", "; ", "no break here"},
                      Replacement{"a\nb\nc", "\n", "; ", "a; b; c"},
                      Replacement{"xxx", "xx", "y", "yx"}, Replacement{"aaa", "a", "aa", "aaaaaa"},
                      Replacement{"This product was built using Hot Door CORE \n(http://x)", "\n",
                                  "; ", "This product was built using Hot Door CORE ; (http://x)"},
                      Replacement{"", "\n", "; ", ""}));

}  // namespace
