/*
 * Gives typed access to Node values: kind lookup, member lookup and insertion on objects, and
 * conversion between the integer and double forms of a number.
 */
#include "value_tree.hpp"

#include "number_rounding.hpp"

namespace hdi::core::internal {

Kind kindOf(const Node& node) {
  // The cases follow the order of the alternatives in Node::value, with 2 and 3 being the integer
  // and double forms of Number.
  switch (node.value.index()) {
    case 0:
      return Kind::Null;
    case 1:
      return Kind::Boolean;
    case 2:
    case 3:
      return Kind::Number;
    case 4:
      return Kind::String;
    case 5:
      return Kind::Array;
    default:
      return Kind::Object;
  }
}

Node::Ptr findMember(const Node& object, std::string_view name) {
  const auto* members = std::get_if<Node::Object>(&object.value);
  if (members == nullptr) {
    return nullptr;
  }
  const auto found = members->members.find(name);
  return found == members->members.end() ? nullptr : found->second;
}

bool addMember(Node& object, const std::string& name, Node::Ptr value) {
  // This throws std::bad_variant_access when object is not an object, so the store checks the kind
  // first.
  auto& members = std::get<Node::Object>(object.value).members;
  return members.try_emplace(name, std::move(value)).second;
}

double numberAsDouble(const Node& number) {
  if (const auto* integer = std::get_if<std::int64_t>(&number.value)) {
    return static_cast<double>(*integer);
  }
  return std::get<double>(number.value);
}

std::int64_t numberAsInteger(const Node& number) {
  if (const auto* integer = std::get_if<std::int64_t>(&number.value)) {
    return *integer;
  }
  // For example, 2.5 gives 3 and -2.5 gives -3.
  return roundHalfAwayFromZero(std::get<double>(number.value));
}

}  // namespace hdi::core::internal
