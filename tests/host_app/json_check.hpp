// A strict reader of one-line JSON objects, enough to check the transcript:
// it rejects anything RFC 8259 rejects (bad escapes, raw control characters,
// invalid UTF-8, trailing text) and keeps the top-level members.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "utf8.hpp"

namespace hosttest {

// One parsed object. A key lands in strings if its value was a JSON string, and in others
// otherwise.
struct JsonObject {
  std::map<std::string, std::string> strings;  // decoded string members
  std::map<std::string, std::string> others;   // other members, as written

  // Returns an empty string both for a missing key and for a key whose value was not a string.
  std::string text(const std::string& key) const {
    auto it = strings.find(key);
    return it == strings.end() ? std::string() : it->second;
  }
  // Checks for the key in both maps.
  bool has(const std::string& key) const { return strings.contains(key) || others.contains(key); }
  // Parses the raw text of a non-string member; std::map::at throws if the key is missing, and
  // stoll throws on non-numeric text.
  long long integer(const std::string& key) const { return std::stoll(others.at(key)); }
};

class JsonReader {
 public:
  // Keeps only a reference to the text, so the reader must not outlive the string it was given.
  explicit JsonReader(const std::string& text) : s_(text) {}

  // Reads exactly one object and then requires the end of the text. Any syntax error returns
  // nullopt instead of a partial object.
  std::optional<JsonObject> object() {
    JsonObject out;
    skip();
    if (!eat('{')) return std::nullopt;
    skip();
    // An empty object "{}" is accepted, but trailing text still fails in finish.
    if (eat('}')) return finish(out);
    do {
      skip();
      std::string key;
      if (!string(key)) return std::nullopt;
      skip();
      if (!eat(':')) return std::nullopt;
      skip();
      // String values are decoded into strings. Any other value is parsed only to find where it
      // ends, then stored as the exact text between start and i_.
      if (peek() == '"') {
        std::string text;
        if (!string(text)) return std::nullopt;
        out.strings[key] = text;
      } else {
        const std::size_t start = i_;
        if (!value()) return std::nullopt;
        out.others[key] = s_.substr(start, i_ - start);
      }
      skip();
    } while (eat(','));
    if (!eat('}')) return std::nullopt;
    return finish(out);
  }

 private:
  // Only whitespace may follow the closing brace, so "{\"a\":true} x" is rejected.
  std::optional<JsonObject> finish(JsonObject& out) {
    skip();
    if (i_ != s_.size()) return std::nullopt;
    return out;
  }
  char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  // peek gives '\0' at the end of the text, so the size check stops eat('\0') from matching past
  // the end.
  bool eat(char c) {
    if (peek() != c || i_ >= s_.size()) return false;
    ++i_;
    return true;
  }
  void skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }
  // Compares the whole word at i_ and advances only on a full match.
  bool literal(const char* word) {
    const std::string w = word;
    if (s_.compare(i_, w.size(), w) != 0) return false;
    i_ += w.size();
    return true;
  }
  static void utf8(std::string& out, std::uint32_t c) {
    out += test_common::encodeUtf8(static_cast<char32_t>(c));
  }
  // Reads exactly four hex digits of either case into v, advancing one character per digit. Any
  // other character fails.
  bool hex4(std::uint32_t& v) {
    v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = peek();
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) return false;
      v = v * 16 + static_cast<std::uint32_t>(d);
      ++i_;
    }
    return true;
  }
  // One UTF-8 sequence, checked for shortest form and range.
  bool utf8Sequence(std::string& out) {
    // The lead byte gives the length and its payload bits: 110xxxxx means 2 bytes, 1110xxxx means
    // 3, 11110xxx means 4. A stray continuation byte or 0xF8 and above is refused.
    const auto lead = static_cast<unsigned char>(s_[i_]);
    std::size_t n = 0;
    std::uint32_t c = 0, min = 0;
    if ((lead & 0xE0) == 0xC0)
      n = 2, c = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
      n = 3, c = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
      n = 4, c = lead & 0x07, min = 0x10000;
    else
      return false;
    // Rejects a sequence cut off by the end of the text before reading its continuation bytes.
    if (i_ + n > s_.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s_[i_ + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    // min rejects overlong forms; for example, lead 0xC0 with continuation 0xAF gives 0x2F, which
    // is below 0x80. Values past 0x10FFFF and surrogates encoded directly are refused too.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
    out.append(s_, i_, n);
    i_ += n;
    return true;
  }
  // Decodes one quoted string into out. It returns false on an unterminated string, a raw control
  // character, bad UTF-8 or an unknown escape.
  bool string(std::string& out) {
    if (!eat('"')) return false;
    while (i_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c < 0x20) return false;
      // Non-ASCII bytes are validated as a full sequence and copied through unchanged.
      if (c >= 0x80) {
        if (!utf8Sequence(out)) return false;
        continue;
      }
      ++i_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      const char e = peek();
      ++i_;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t v = 0;
          if (!hex4(v)) return false;
          if (v >= 0xD800 && v < 0xDC00) {
            std::uint32_t low = 0;
            if (!eat('\\') || !eat('u') || !hex4(low) || low < 0xDC00 || low >= 0xE000)
              return false;
            v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
          } else if (v >= 0xDC00 && v < 0xE000) {
            return false;
          }
          utf8(out, v);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }
  // Follows the JSON number grammar. A lone 0 may not be followed by more digits, so in "01" the
  // '1' is left over and the object fails at the next expected ',' or '}'.
  bool number() {
    eat('-');
    if (eat('0')) {
    } else if (peek() >= '1' && peek() <= '9') {
      while (peek() >= '0' && peek() <= '9') ++i_;
    } else {
      return false;
    }
    // A fraction and an exponent each need at least one digit.
    if (eat('.')) {
      if (!(peek() >= '0' && peek() <= '9')) return false;
      while (peek() >= '0' && peek() <= '9') ++i_;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++i_;
      if (peek() == '+' || peek() == '-') ++i_;
      if (!(peek() >= '0' && peek() <= '9')) return false;
      while (peek() >= '0' && peek() <= '9') ++i_;
    }
    return true;
  }
  // Recursively skips any value. Nested objects and arrays are checked for syntax but not kept.
  bool value() {
    skip();
    const char c = peek();
    if (c == '"') {
      std::string ignored;
      return string(ignored);
    }
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++i_;
      skip();
      if (eat(close)) return true;
      do {
        skip();
        if (close == '}') {
          std::string key;
          if (!string(key)) return false;
          skip();
          if (!eat(':')) return false;
        }
        if (!value()) return false;
        skip();
      } while (eat(','));
      return eat(close);
    }
    if (c == 't') return literal("true");
    if (c == 'f') return literal("false");
    if (c == 'n') return literal("null");
    return number();
  }

  const std::string& s_;
  std::size_t i_ = 0;
};

// Parses a single line as one object. The temporary reader only lives for this call, so its
// reference to line stays valid.
inline std::optional<JsonObject> parseJsonObject(const std::string& line) {
  return JsonReader(line).object();
}

// Every line must be one JSON object with a string member "event".
inline std::vector<JsonObject> parseJsonLines(const std::string& text) {
  std::vector<JsonObject> objects;
  std::istringstream lines(text);
  std::string line;
  // Numbers lines from 1 for the failure messages.
  for (int number = 1; std::getline(lines, line); ++number) {
    auto object = parseJsonObject(line);
    EXPECT_TRUE(object.has_value()) << "line " << number << " is no JSON object: " << line;
    // A line that fails to parse counts as a test failure and is skipped, so the returned vector
    // can hold fewer objects than lines.
    if (!object) continue;
    EXPECT_TRUE(object->strings.contains("event")) << "line " << number << " has no event";
    objects.push_back(std::move(*object));
  }
  return objects;
}

}  // namespace hosttest
