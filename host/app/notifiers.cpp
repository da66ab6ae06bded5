/*
 * Keeps every registered notifier for the host's lifetime as an owned pointer, so handed-out
 * addresses stay valid. Removal only sets the removed flag, which ofType filters out.
 */
#include "host/app/notifiers.hpp"

namespace host {

Notifier& NotifierRegistry::add(std::uint64_t owner, const std::string& name,
                                const std::string& type) {
  notifiers_.push_back(std::make_unique<Notifier>(Notifier{owner, name, type, false}));
  return *notifiers_.back();
}

std::vector<Notifier*> NotifierRegistry::ofType(const std::string& type) const {
  std::vector<Notifier*> out;
  for (const auto& n : notifiers_)
    if (!n->removed && n->type == type) out.push_back(n.get());
  return out;
}

void NotifierRegistry::removeAllOf(std::uint64_t owner) {
  for (const auto& n : notifiers_)
    if (n->owner == owner) n->removed = true;
}

}  // namespace host
