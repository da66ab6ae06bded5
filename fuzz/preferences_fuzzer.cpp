// Reads the input as a preferences file; a tree it yields must survive the writer and reader.
//
// The format cannot carry everything exactly: names go out without escapes, a number goes out
// from its double value, and a number text is read back as an integer when it has no point. So
// the first round trip must keep the tree up to how numbers read back, and from then on writing
// and reading must change nothing at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "line_endings.hpp"
#include "scalar_reader.hpp"
#include "text_parser.hpp"
#include "text_writer.hpp"
#include "value_tree.hpp"

namespace {

using hdi::core::internal::Kind;
using hdi::core::internal::Node;

// Trees are at most a few hundred levels deep, so plain recursion is fine here.
bool anyNameHoldsAQuote(const Node& node) {
  if (const auto* array = std::get_if<Node::Array>(&node.value)) {
    for (const auto& element : array->elements) {
      if (anyNameHoldsAQuote(*element)) {
        return true;
      }
    }
  } else if (const auto* object = std::get_if<Node::Object>(&node.value)) {
    for (const auto& [name, value] : object->members) {
      if (name.find('"') != std::string::npos || anyNameHoldsAQuote(*value)) {
        return true;
      }
    }
  }
  return false;
}

std::string writtenNumber(const Node& number) {
  return hdi::core::internal::numberText(hdi::core::internal::numberAsDouble(number));
}

// The text the writer gives for the number the reader makes of a written number.
std::string rereadNumber(const Node& number) {
  const std::string text = writtenNumber(number);
  const auto reread = hdi::core::internal::readNumber(text, 0);
  return std::visit(
      [](auto value) { return hdi::core::internal::numberText(static_cast<double>(value)); },
      reread.value);
}

enum class Numbers { AsReadBack, Exactly };

bool sameTree(const Node& a, const Node& b, Numbers numbers) {
  if (hdi::core::internal::kindOf(a) != hdi::core::internal::kindOf(b)) {
    return false;
  }
  switch (hdi::core::internal::kindOf(a)) {
    case Kind::Null:
      return true;
    case Kind::Boolean:
      return std::get<bool>(a.value) == std::get<bool>(b.value);
    case Kind::Number:
      if (numbers == Numbers::AsReadBack) {
        return rereadNumber(a) == writtenNumber(b);
      }
      if (a.value.index() != b.value.index()) {
        return false;
      }
      if (const auto* integer = std::get_if<std::int64_t>(&a.value)) {
        return *integer == std::get<std::int64_t>(b.value);
      }
      return std::get<double>(a.value) == std::get<double>(b.value);
    case Kind::String:
      return std::get<std::string>(a.value) == std::get<std::string>(b.value);
    case Kind::Array: {
      const auto& left = std::get<Node::Array>(a.value).elements;
      const auto& right = std::get<Node::Array>(b.value).elements;
      if (left.size() != right.size()) {
        return false;
      }
      for (std::size_t i = 0; i < left.size(); ++i) {
        if (!sameTree(*left[i], *right[i], numbers)) {
          return false;
        }
      }
      return true;
    }
    case Kind::Object: {
      const auto& left = std::get<Node::Object>(a.value).members;
      const auto& right = std::get<Node::Object>(b.value).members;
      if (left.size() != right.size()) {
        return false;
      }
      for (auto l = left.begin(), r = right.begin(); l != left.end(); ++l, ++r) {
        if (l->first != r->first || !sameTree(*l->second, *r->second, numbers)) {
          return false;
        }
      }
      return true;
    }
  }
  return false;
}

std::string onDisk(const Node& tree) {
  return hdi::core::internal::fileBytesFromText(hdi::core::internal::writeText(tree));
}

Node::Ptr fromDisk(std::string_view bytes) {
  return hdi::core::internal::parseText(hdi::core::internal::textFromFileBytes(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto first = fromDisk(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!first || anyNameHoldsAQuote(*first)) {
    return 0;
  }
  const std::string once = onDisk(*first);
  const auto second = fromDisk(once);
  if (!second || !sameTree(*first, *second, Numbers::AsReadBack)) {
    std::abort();
  }
  const std::string twice = onDisk(*second);
  const auto third = fromDisk(twice);
  if (!third || !sameTree(*second, *third, Numbers::Exactly) || onDisk(*third) != twice) {
    std::abort();
  }
  return 0;
}
