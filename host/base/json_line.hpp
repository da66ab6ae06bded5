// One JSON object on one line, for the transcript.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// A value that is JSON already, such as an array built with jsonObject.
struct JsonRaw {
  std::string json;
};

struct JsonField {
  std::string key;
  std::variant<std::string, std::int64_t, double, bool, JsonRaw> value;

  JsonField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  JsonField(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
  JsonField(std::string k, const char* v) : key(std::move(k)), value(std::string(v ? v : "")) {}
  JsonField(std::string k, bool v) : key(std::move(k)), value(v) {}
  JsonField(std::string k, double v) : key(std::move(k)), value(v) {}
  JsonField(std::string k, JsonRaw v) : key(std::move(k)), value(std::move(v)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) JsonField(std::string k, T v)
      : key(std::move(k)), value(static_cast<std::int64_t>(v)) {}
};

// A JSON string literal of text: quotes, escapes, and invalid UTF-8 replaced
// by U+FFFD so that every line stays valid JSON.
std::string jsonString(std::string_view text);

// {fields...}
std::string jsonObject(const std::vector<JsonField>& fields);

// {"event":"<event>", fields...} without a line end.
std::string jsonLine(std::string_view event, const std::vector<JsonField>& fields);

}  // namespace host
