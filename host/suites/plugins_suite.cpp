/*
 * This plugins suite lets a plug-in read and change its display name on the main thread. The name
 * pointer it returns points into the host's own string.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr getPluginName(HdiPluginRef plugin, const char** name) {
  return suite::onMain([&](Host& h) {
    PluginRecord* p = h.find(plugin);
    if (!p || !name) return HDI_ERR_BAD_PARAMETER;
    *name = p->name.c_str();
    return HDI_ERR_NONE;
  });
}

HdiErr setPluginName(HdiPluginRef plugin, const char* name) {
  return suite::onMain([&](Host& h) {
    PluginRecord* p = h.find(plugin);
    // A null or empty name is rejected, so this call never leaves the name empty.
    if (!p || !name || !*name) return HDI_ERR_BAD_PARAMETER;
    // The old name is saved so that the transcript records the old and new names along with the
    // library path.
    const std::string previous = p->name;
    p->name = name;
    h.transcript().event("plugin named",
                         {{"file", p->library.path}, {"previous", previous}, {"name", p->name}});
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiPluginsSuite& pluginsSuite() {
  static const HdiPluginsSuite suite = {getPluginName, setPluginName};
  return suite;
}

}  // namespace host
