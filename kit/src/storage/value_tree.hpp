#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hdi::core::internal {

// One value of a preferences tree. Nodes are shared so that an entry keeps its value alive after
// the store has let the tree go.
struct Node {
  using Ptr = std::shared_ptr<Node>;

  struct Null {};
  struct Array {
    std::vector<Ptr> elements;
  };
  // std::string orders names byte by byte as unsigned bytes, a prefix first.
  struct Object {
    std::map<std::string, Ptr, std::less<>> members;
  };

  // A number is an integer or a double and remembers which.
  std::variant<Null, bool, std::int64_t, double, std::string, Array, Object> value;
};

enum class Kind { Null, Boolean, Number, String, Array, Object };

Kind kindOf(const Node& node);

template <class T>
Node::Ptr makeNode(T value) {
  auto node = std::make_shared<Node>();
  node->value.emplace<T>(std::move(value));
  return node;
}

inline Node::Ptr makeObject() {
  return makeNode(Node::Object{});
}
inline Node::Ptr makeArray() {
  return makeNode(Node::Array{});
}

// Null when node is no object or has no such member.
Node::Ptr findMember(const Node& object, std::string_view name);

// Adds a member unless the object already has one of that name: the first of equal names wins.
// Returns whether the member was added.
bool addMember(Node& object, const std::string& name, Node::Ptr value);

// A number as a double; an integer converts to the nearest double.
double numberAsDouble(const Node& number);
// A number as an integer; a double is rounded half away from zero and saturates.
std::int64_t numberAsInteger(const Node& number);

}  // namespace hdi::core::internal
