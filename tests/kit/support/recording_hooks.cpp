/*
 * Stands in for the plug-in's setup and teardown hooks: each counts its call, keeps its argument,
 * notes itself on the active host's timeline, then runs whatever behaviour the test configured.
 */
#include "recording_hooks.hpp"

#include "fake_host.hpp"
#include "hdi/core/hooks.hpp"

namespace kit_test {

HookLog& hookLog() {
  static HookLog log;
  return log;
}

void resetHookLog() {
  hookLog() = HookLog();
}

namespace {

void note(const char* event) {
  if (FakeHost* host = FakeHost::active()) {
    host->timeline.emplace_back(event);
  }
}

}  // namespace
}  // namespace kit_test

bool setupPlugin(hdi::core::Plugin* plugin) {
  kit_test::HookLog& log = kit_test::hookLog();
  ++log.setupCalls;
  log.setupArgument = plugin;
  kit_test::note("setupPlugin");
  // With no setup behaviour configured, setup reports success.
  return log.setup ? log.setup(plugin) : true;
}

void teardownPlugin(hdi::core::Plugin* plugin) {
  kit_test::HookLog& log = kit_test::hookLog();
  ++log.teardownCalls;
  log.teardownArgument = plugin;
  kit_test::note("teardownPlugin");
  if (log.teardown) {
    log.teardown(plugin);
  }
}
