#include "container_parser.hpp"

#include <cstdint>
#include <memory>
#include <vector>

#include "scalar_reader.hpp"

namespace hdi::core::internal {

namespace {

enum class State : std::uint8_t {
  RootLevel,
  InObject,
  InArray,
  NameExpected,
  NameRead,
  InsideName,
  AfterColon,
  ValueExpected,
  InsideStringValue,
  NullRead,
  BooleanRead,
  NumberRead,
};

bool isValueState(State state) {
  return state == State::NullRead || state == State::BooleanRead || state == State::NumberRead ||
         state == State::InsideStringValue;
}

// A name read and waiting for values. Members are never removed while parsing, so once the name
// is known to be in a container, later values under it there are dropped without a lookup; a long
// name used over and over then costs nothing per use.
struct PendingName {
  std::string text;
  std::uint64_t knownIn = 0;
};
using NameRef = std::shared_ptr<PendingName>;

struct OpenContainer {
  Node::Ptr node;
  NameRef name;  // null when the container took no name
  std::uint64_t serial = 0;
};

class ContainerParser {
 public:
  explicit ContainerParser(std::string_view text) : text_(text) {}

  Node::Ptr parse(std::size_t start) {
    std::size_t at = start;
    while (at < text_.size()) {
      if (!step(at)) {
        return nullptr;
      }
    }
    return topIs(State::RootLevel) ? root_ : nullptr;
  }

 private:
  // Handles the byte at `at` and moves past it; false when the parse fails.
  bool step(std::size_t& at) {
    const char byte = text_[at];
    switch (byte) {
      case '{':
      case '[':
        return open(at++, byte == '{');
      case '"':
        return quote(at);
      case ':':
        ++at;
        if (!topIs(State::NameRead)) {
          return false;
        }
        states_.push_back(State::AfterColon);
        return true;
      case ',':
        ++at;
        popValueState();
        popIf(State::AfterColon);
        popIf(State::NameRead);
        dropPendingNameUnlessValueExpected();
        return true;
      case ']':
        ++at;
        return closeArray();
      case '}':
        ++at;
        return closeObject();
      default:
        break;
    }
    if (startsNumber(byte)) {
      states_.push_back(State::NumberRead);
      auto number = readNumber(text_, at);
      at = number.end;
      return std::visit([&](auto value) { return store(makeNode(value)); }, number.value);
    }
    if (startsLiteral(byte)) {
      const auto literal = readLiteral(text_, at);
      if (!literal) {
        return false;
      }
      at = literal->end;
      if (literal->flag) {
        states_.push_back(State::BooleanRead);
        return store(makeNode(*literal->flag));
      }
      states_.push_back(State::NullRead);
      return store(makeNode(Node::Null{}));
    }
    ++at;  // white space and stray bytes alike
    return true;
  }

  bool open(std::size_t at, bool isObject) {
    if (containers_.size() >= kMaxNesting) {
      return false;
    }
    NameRef name;
    if (!pending_.empty() && !topIs(State::ValueExpected)) {
      name = pending_.back();
    }
    auto node = isObject ? makeObject() : makeArray();
    if (!root_) {
      root_ = node;
    }
    containers_.push_back(OpenContainer{std::move(node), std::move(name), nextSerial_++});
    // White space is not skipped here: "{ }" still expects a name.
    const bool closesAtOnce = at + 1 < text_.size() && text_[at + 1] == (isObject ? '}' : ']');
    states_.push_back(isObject ? State::InObject : State::InArray);
    if (!closesAtOnce) {
      states_.push_back(isObject ? State::NameExpected : State::ValueExpected);
    }
    return true;
  }

  bool closeArray() {
    popValueState();
    popIf(State::ValueExpected);
    if (!topIs(State::InArray)) {
      return false;
    }
    states_.pop_back();
    closeContainer();
    return true;
  }

  bool closeObject() {
    popValueState();
    popIf(State::AfterColon);
    popIf(State::NameRead);
    popIf(State::NameExpected);
    if (!topIs(State::InObject)) {
      return false;
    }
    states_.pop_back();
    closeContainer();
    dropPendingNameUnlessValueExpected();
    return true;
  }

  // A container closed after the root is dropped with everything in it.
  void closeContainer() {
    const OpenContainer closed = std::move(containers_.back());
    containers_.pop_back();
    if (!containers_.empty()) {
      attach(containers_.back(), closed.node, closed.name);
    }
  }

  // The quote either closes the string being read or opens one; an opened string is read whole
  // and parsing goes on at its closing quote, which comes back here.
  bool quote(std::size_t& at) {
    if (topIs(State::InsideName) || topIs(State::InsideStringValue)) {
      states_.pop_back();
      ++at;
      return true;
    }
    if (topIs(State::NameExpected)) {
      states_.push_back(State::NameRead);
    }
    if (topIs(State::NameRead)) {
      states_.push_back(State::InsideName);
    } else if (topIs(State::ValueExpected) || topIs(State::AfterColon)) {
      states_.push_back(State::InsideStringValue);
    }
    auto token = readString(text_, at);
    at = token.end;
    if (topIs(State::InsideName)) {
      pending_.push_back(std::make_shared<PendingName>(PendingName{std::move(token.value), 0}));
      return true;
    }
    return store(makeNode(std::move(token.value)));
  }

  // A string, number or literal goes at once into the innermost open container, under the most
  // recent pending name unless it is an array's element. None open: the root has closed.
  bool store(Node::Ptr value) {
    NameRef name;
    const bool inArray = states_.size() >= 2 && states_[states_.size() - 2] == State::ValueExpected;
    if (!pending_.empty() && !inArray) {
      name = pending_.back();
    }
    if (containers_.empty()) {
      return false;
    }
    attach(containers_.back(), std::move(value), name);
    return true;
  }

  static void attach(const OpenContainer& container, Node::Ptr value, const NameRef& name) {
    if (auto* array = std::get_if<Node::Array>(&container.node->value)) {
      array->elements.push_back(std::move(value));
      return;
    }
    if (!name) {
      addMember(*container.node, std::string(), std::move(value));
      return;
    }
    if (name->knownIn != container.serial) {
      addMember(*container.node, name->text, std::move(value));
      name->knownIn = container.serial;
    }
  }

  bool topIs(State state) const { return states_.back() == state; }

  void popIf(State state) {
    if (topIs(state)) {
      states_.pop_back();
    }
  }

  void popValueState() {
    if (isValueState(states_.back())) {
      states_.pop_back();
    }
  }

  void dropPendingNameUnlessValueExpected() {
    if (!topIs(State::ValueExpected) && !pending_.empty()) {
      pending_.pop_back();
    }
  }

  std::string_view text_;
  std::vector<State> states_{State::RootLevel};
  std::vector<OpenContainer> containers_;
  std::vector<NameRef> pending_;
  Node::Ptr root_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace

Node::Ptr parseContainers(std::string_view text, std::size_t start) {
  return ContainerParser(text).parse(start);
}

}  // namespace hdi::core::internal
