// The notification types each plug-in registered for.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct Notifier {
  std::uint64_t owner = 0;
  std::string name;
  std::string type;
  bool removed = false;
};

class NotifierRegistry {
 public:
  Notifier& add(std::uint64_t owner, const std::string& name, const std::string& type);
  // Live notifiers of that type, in the order they were registered.
  std::vector<Notifier*> ofType(const std::string& type) const;
  void removeAllOf(std::uint64_t owner);

 private:
  // Kept for the host's lifetime so that handles stay unambiguous.
  std::deque<std::unique_ptr<Notifier>> notifiers_;
};

}  // namespace host
