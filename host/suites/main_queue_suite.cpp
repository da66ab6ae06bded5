/*
 * Through this main-queue suite a plug-in posts a function and its data for the host queue, and
 * holds or releases its queued work. Each call may come from any thread, and each returns the host
 * queue's own result unchanged.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr post(HdiPluginRef plugin, HdiMainThreadFn fn, void* data) {
  return suite::call(suite::Thread::Any, [&](Host& h) { return h.queue().post(plugin, fn, data); });
}

HdiErr holdWork(HdiPluginRef plugin) {
  return suite::call(suite::Thread::Any, [&](Host& h) { return h.queue().hold(plugin); });
}

HdiErr releaseWork(HdiPluginRef plugin) {
  return suite::call(suite::Thread::Any, [&](Host& h) { return h.queue().release(plugin); });
}

}  // namespace

const HdiMainQueueSuite& mainQueueSuite() {
  static const HdiMainQueueSuite suite = {post, holdWork, releaseWork};
  return suite;
}

}  // namespace host
