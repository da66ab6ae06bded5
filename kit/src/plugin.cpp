/*
 * Plugin keeps its name and four lifecycle callbacks, each held as an owned clone of the object
 * passed in. setName also passes the new name to the host whenever a plugins suite is available.
 */
#include "hdi/core/plugin.hpp"

#include <utility>

#include "host_suites.hpp"
#include "runtime.hpp"

namespace hdi::core {
namespace {

// Any earlier callback in the slot is freed; later changes to the caller's object do not reach the
// stored clone.
void keepClone(std::unique_ptr<Callback>& slot, const Callback& callback) {
  slot.reset(callback.clone());
}

}  // namespace

Plugin::Plugin(std::string name) : name_(std::move(name)) {}

Plugin::~Plugin() = default;

void Plugin::setName(const std::string& name) {
  name_ = name;
  // Without a plugins suite only the local name changes; the host is given name_'s buffer, not the
  // argument's.
  if (const HdiPluginsSuite* plugins = internal::pluginsSuite()) {
    plugins->setPluginName(internal::runtime().self, name_.c_str());
  }
}

std::string Plugin::name() const {
  return name_;
}

void Plugin::setStartupCallback(const Callback& callback) {
  keepClone(startup_, callback);
}

void Plugin::setPostStartupCallback(const Callback& callback) {
  keepClone(postStartup_, callback);
}

void Plugin::setPreShutdownCallback(const Callback& callback) {
  keepClone(preShutdown_, callback);
}

void Plugin::setShutdownCallback(const Callback& callback) {
  keepClone(shutdown_, callback);
}

}  // namespace hdi::core
