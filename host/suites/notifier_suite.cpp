/*
 * This notifier suite registers a named notifier of a given type for a plug-in on the main thread.
 * The handle it returns is the address of the stored Notifier.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr addNotifier(HdiPluginRef plugin, const char* name, const char* type,
                   HdiNotifierHandle* notifier) {
  return suite::onMain([&](Host& h) {
    PluginRecord* p = h.find(plugin);
    // The type must be non-empty, but an empty name is accepted.
    if (!p || !name || !type || !*type || !notifier) return HDI_ERR_BAD_PARAMETER;
    Notifier& added = h.notifiers().add(p->number, name, type);
    *notifier = reinterpret_cast<HdiNotifierHandle>(&added);
    h.transcript().event("notifier registered",
                         {{"plugin", p->name}, {"name", added.name}, {"type", added.type}});
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiNotifierSuite& notifierSuite() {
  static const HdiNotifierSuite suite = {addNotifier};
  return suite;
}

}  // namespace host
