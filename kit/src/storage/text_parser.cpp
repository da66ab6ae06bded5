#include "text_parser.hpp"

#include "container_parser.hpp"
#include "scalar_reader.hpp"

namespace hdi::core::internal {

namespace {

// After a lone top-level value nothing but this white space may follow.
bool onlyWhiteSpaceFrom(std::string_view text, std::size_t from) {
  return from >= text.size() ||
         text.find_first_not_of(" \t\r\n\v\f", from) == std::string_view::npos;
}

}  // namespace

Node::Ptr parseText(std::string_view text) {
  const auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) {
    return nullptr;
  }
  const char first = text[start];
  if (first == '{' || first == '[') {
    return parseContainers(text, start);
  }
  Node::Ptr root;
  std::size_t end = 0;
  if (first == '"') {
    auto string = readString(text, start);
    end = string.end + 1;  // past the closing quote, or past the end when there is none
    root = makeNode(std::move(string.value));
  } else if (startsNumber(first)) {
    const auto number = readNumber(text, start);
    end = number.end;
    root = std::visit([](auto value) { return makeNode(value); }, number.value);
  } else if (startsLiteral(first)) {
    const auto literal = readLiteral(text, start);
    if (!literal) {
      return nullptr;
    }
    end = literal->end;
    root = literal->flag ? makeNode(*literal->flag) : makeNode(Node::Null{});
  } else {
    return nullptr;
  }
  return onlyWhiteSpaceFrom(text, end) ? root : nullptr;
}

}  // namespace hdi::core::internal
