/*
 * Checks host::jsonLine, the writer of transcript lines, against the strict reader in
 * json_check.hpp. Each text case is written as a member, read back and compared with what a JSON
 * reader should decode. Bytes that are not UTF-8 are replaced, not copied. Numbers, sizes and
 * booleans must appear in a fixed format, and the reader itself must reject malformed input.
 */
#include <gtest/gtest.h>

#include "host/base/json_line.hpp"
#include "json_check.hpp"

namespace {

// raw goes into jsonLine, and decoded is what the reader must return; the two differ only where
// invalid bytes are replaced.
struct Text {
  std::string raw;
  std::string decoded;  // what a JSON reader gets back
};

void PrintTo(const Text& t, std::ostream* os) {
  *os << testing::PrintToString(t.raw);
}

class JsonStrings : public testing::TestWithParam<Text> {};

// The event name comes first as a string member. The written line must hold no newline, since each
// transcript line is one object.
TEST_P(JsonStrings, ReadBackAsWritten) {
  const std::string line = host::jsonLine("debug output", {{"text", GetParam().raw}});
  const auto object = hosttest::parseJsonObject(line);
  ASSERT_TRUE(object.has_value()) << line;
  EXPECT_EQ(object->text("event"), "debug output");
  EXPECT_EQ(object->text("text"), GetParam().decoded);
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    testing::Values(Text{"plain", "plain"}, Text{"say \"hi\"", "say \"hi\""},
                    Text{"back\\slash", "back\\slash"},
                    Text{"line\nbreak\r\ttab", "line\nbreak\r\ttab"},
                    Text{std::string("nul\0bell\a", 9), std::string("nul\0bell\a", 9)},
                    Text{"\x7f", "\x7f"},
                    Text{"Tolvenr\xC3\xA5"
                         "de",
                         "Tolvenr\xC3\xA5"
                         "de"},
                    Text{"\xF0\x9F\x8F\xB9", "\xF0\x9F\x8F\xB9"},
                    // Bytes that are no UTF-8 become U+FFFD, one per byte.
                    Text{"bad \xC3 end", "bad \xEF\xBF\xBD end"},
                    Text{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                    Text{"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"}));

TEST(JsonLine, WritesNumbersAndFlags) {
  const std::string line =
      host::jsonLine("wait timed out",
                     {{"seconds", 0.25}, {"pending", std::size_t{3}}, {"held", -1}, {"ok", false}});
  // Members keep the order given, and the double 0.25 prints without trailing zeros.
  EXPECT_EQ(line, R"({"event":"wait timed out","seconds":0.25,"pending":3,"held":-1,"ok":false})");
  EXPECT_TRUE(hosttest::parseJsonObject(line).has_value());
}

TEST(JsonCheck, RejectsWhatIsNoJson) {
  // Cases: a raw tab inside a string, a trailing comma, a leading zero, an unknown escape,
  // trailing text, a lone high surrogate and an array at top level.
  for (const char* bad : {"{\"a\":\"raw\ttab\"}", "{\"a\":1,}", "{\"a\":01}", "{\"a\":\"\\x\"}",
                          "{\"a\":true} x", "{\"a\":\"\\ud800\"}", "[1]"})
    EXPECT_FALSE(hosttest::parseJsonObject(bad).has_value()) << bad;
}

}  // namespace
