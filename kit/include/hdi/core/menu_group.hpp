#pragma once

#include <memory>

namespace hdi::core {

namespace internal {
struct MenuGroupObject;
}

// A handle to one host submenu; copies share it.
class MenuGroup {
 public:
  MenuGroup() = default;
  bool isEmpty() const { return !group_; }
  // Removes the submenu's header item, and with it the submenu, from the
  // host's menus; the handle becomes empty. Nothing for an empty handle.
  void removeFromMenu();

 private:
  std::shared_ptr<internal::MenuGroupObject> group_;
};

}  // namespace hdi::core
