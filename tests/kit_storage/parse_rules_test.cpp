// Which texts the store takes as a tree and which it sets aside.
#include <gtest/gtest.h>

#include "hdi/core/preferences.hpp"
#include "store_support.hpp"

namespace kit_storage_test {
namespace {

class Unparsable : public testing::TestWithParam<std::string> {};

// Each text would hold "Prefs" with a SaveCount of 5 if it were taken.
TEST_P(Unparsable, GivesTheNewTree) {
  EXPECT_EQ(savedAfterOpening(GetParam()), kNewTreeSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Unparsable,
    testing::Values(
        // a colon out of place
        R"({"Prefs"::{"SaveCount":5}})", R"({"Prefs":{"SaveCount":5,:}})",
        R"({"Prefs":{"SaveCount":5}}:)", R"(["Prefs":{"SaveCount":5}])",
        // unmatched or crossed brackets
        R"({"Prefs":{"SaveCount":5}}})", R"({"Prefs":{"SaveCount":5}}])",
        R"({"Prefs":{"SaveCount":5]})", R"({"Prefs":{"SaveCount":5},"a":[1}})",
        // a misspelled literal
        R"({"Prefs":{"SaveCount":5,"a":tru}})", R"({"Prefs":{"SaveCount":5,"a":nil}})",
        R"({"Prefs":{"SaveCount":5}} fals)",
        // a container or string left open
        R"({"Prefs":{"SaveCount":5})", R"({"Prefs":{"SaveCount":5,"a":[}})",
        R"({"Prefs":{"SaveCount":5,"a":"open}})", R"({"Prefs":{"SaveCount":5,"a":"\\"}})",
        R"({"Prefs":{"SaveCount":5,"a})",
        // a value state left over: two values in a row, an exponent
        R"({"Prefs":{"SaveCount":5 6}})", R"({"Prefs":{"SaveCount":5,"a":1e5}})",
        R"({"Prefs":{"SaveCount":5,"a":[1 2]}})", R"({"Prefs":{"SaveCount":5,"a":true null}})",
        // a value after the root
        R"({"Prefs":{"SaveCount":5}} "x")", R"({"Prefs":{"SaveCount":5}} 5)",
        R"({"Prefs":{"SaveCount":5}} true)", R"({"Prefs":{"SaveCount":5}}-)",
        // a first byte that starts nothing
        R"(x{"Prefs":{"SaveCount":5}})", R"(}{"Prefs":{"SaveCount":5}})",
        "\v{\"Prefs\":{\"SaveCount\":5}}", "\xEF\xBB\xBF{\"Prefs\":{\"SaveCount\":5}}",
        // text after a lone value, misspelled lone literals
        "\"a\" {\"Prefs\":{\"SaveCount\":5}}", "5 {}", "nul", "truex"));

TEST(ParseRules, AnEmptyObjectFollowedByAValueDoesNotParse) {
  for (const std::string value : {"\"s\"", "1", "true", "TRUE"}) {
    EXPECT_EQ(savedAfterOpening("{}" + value), kNewTreeSaved) << value;
  }
}

class Tolerated : public testing::TestWithParam<std::string> {};

// Each text holds "Prefs" with a SaveCount of 5, alone.
TEST_P(Tolerated, IsReadAsTheTreeItHolds) {
  EXPECT_EQ(savedAfterOpening(GetParam()), onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":6,"
                                                  "\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\"\n\t}\n}"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tolerated,
    testing::Values(R"({"Prefs":{"SaveCount":5}})",
                    " \r\n\t{ \"Prefs\" : { \"SaveCount\" : 5 } } \r\n\t",
                    // extra commas
                    R"({,"Prefs":{,"SaveCount":5,},})", R"({"Prefs":{"SaveCount":5,,}})",
                    // stray bytes are skipped, anywhere but where a literal could start
                    R"({"Prefs":{"SaveCount":5 x}} x)", R"({"Prefs" x:{"SaveCount":+5}}!)",
                    "{\"Prefs\":{\"SaveCount\":5\x01\xFF}}\v\f",
                    // further containers after the root are read and dropped
                    R"({"Prefs":{"SaveCount":5}} {} [] [[{}]] {"a":[1,{"b":2}]})",
                    // a number that only looks odd
                    R"({"Prefs":{"SaveCount":005}})", R"({"Prefs":{"SaveCount":4.5}})",
                    R"({"Prefs":{"SaveCount":5.4.9}})"));

// Unknown members keep the shape the reader gave them; these check the parser's rules through it.
struct Shape {
  std::string member;
  std::string written;
};

class ParsedShape : public testing::TestWithParam<Shape> {};

TEST_P(ParsedShape, IsWrittenBackAs) {
  EXPECT_EQ(
      savedAfterOpening(R"({"Prefs":{"SaveCount":0},"x":)" + GetParam().member + "}"),
      onDisk("{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\"\n\t"
             "},\n\t\"x\":" +
             GetParam().written + "\n}"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParsedShape,
    testing::Values(
        Shape{"[1,,2,]", "\n\t[\n\t\t1,\n\t\t2\n\t]"},
        Shape{"[[1],{\"a\":2},3]",
              "\n\t[\n\t\t\n\t\t[\n\t\t\t1\n\t\t],\n\t\t\n\t\t{\n\t\t\t\"a\":2\n\t\t},"
              "\n\t\t3\n\t]"},
        // A name stays pending until a comma or closing brace drops it, so the first value
        // here still takes "x"; the second has no name left and gets the empty one.
        Shape{"{1,2,3}", "\n\t{\n\t\t\"\":2,\n\t\t\"x\":1\n\t}"},
        // an object in an array takes no name, not even the array's
        Shape{"[{\"k\":1}]", "\n\t[\n\t\t\n\t\t{\n\t\t\t\"k\":1\n\t\t}\n\t]"},
        // two names in a row: the later one takes the value
        Shape{"{\"a\" \"b\":1}", "\n\t{\n\t\t\"b\":1\n\t}"},
        // a name left without a value is dropped at the next comma
        Shape{"{\"a\",\"b\":1}", "\n\t{\n\t\t\"b\":1\n\t}"},
        // "{ }" with a space still closes
        Shape{"{ }", "\n\t{\n\n\t}"}, Shape{"[ ]", "\n\t[\n\n\t]"}));

}  // namespace
}  // namespace kit_storage_test
