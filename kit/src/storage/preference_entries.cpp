#include "hdi/core/preferences.hpp"

#include "value_tree.hpp"

namespace hdi::core {

// An entry is bound only to a value of its own kind, so the kinds below always hold.

std::string StringPref::value() const {
  return node_ ? std::get<std::string>(node_->value) : std::string();
}

void StringPref::setValue(const std::string& text) {
  if (node_) {
    node_->value.emplace<std::string>(text);
  }
}

std::int64_t NumberPref::intValue() const {
  return node_ ? internal::numberAsInteger(*node_) : 0;
}

void NumberPref::setIntValue(std::int64_t value) {
  if (node_) {
    node_->value.emplace<std::int64_t>(value);
  }
}

bool BoolPref::value() const {
  return node_ ? std::get<bool>(node_->value) : false;
}

void BoolPref::setValue(bool flag) {
  if (node_) {
    node_->value.emplace<bool>(flag);
  }
}

}  // namespace hdi::core
