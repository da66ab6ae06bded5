/*
 * Defines the accessors for the host suites outside the document's, each with its own static slot
 * in the runtime's suite cache. All but documentSuite and keyboardSuite go through acquireOther,
 * which forgets what was read of the document before acquiring. The other two acquire directly.
 */
#include "host_suites.hpp"

#include "known_path.hpp"
#include "runtime.hpp"

namespace hdi::core::internal {
namespace {

// A suite outside the document's: its calls may run the host's loops, in which anything can
// change.
template <class Suite>
const Suite* acquireOther(SuiteCache::Slot& slot, const char* name, int32_t version) {
  // Forgets on every call, whether the suite is cached or not, because the caller is about to use
  // a suite whose calls may run the host's loops.
  forgetDocument();
  return acquire<Suite>(slot, name, version);
}

}  // namespace

const HdiPluginsSuite* pluginsSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiPluginsSuite>(slot, HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION);
}

const HdiSystemSuite* systemSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiSystemSuite>(slot, HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION);
}

// Same suite name as systemSuite but another version, so it has its own slot and record type.
const HdiSystemSuite2* systemSuite2() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiSystemSuite2>(slot, HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2);
}

const HdiMainQueueSuite* mainQueueSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiMainQueueSuite>(slot, HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION);
}

const HdiDebugSuite* debugSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiDebugSuite>(slot, HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION);
}

const HdiNotifierSuite* notifierSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiNotifierSuite>(slot, HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION);
}

const HdiMenuSuite* menuSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiMenuSuite>(slot, HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION);
}

const HdiDocumentSuite* documentSuite() {
  static SuiteCache::Slot slot;
  // Acquired without forgetting the document, since it is the document's own suite.
  return acquire<HdiDocumentSuite>(slot, HDI_DOCUMENT_SUITE, HDI_DOCUMENT_SUITE_VERSION);
}

const HdiKeyboardSuite* keyboardSuite() {
  static SuiteCache::Slot slot;
  // Also acquired directly, without forgetting the document.
  return acquire<HdiKeyboardSuite>(slot, HDI_KEYBOARD_SUITE, HDI_KEYBOARD_SUITE_VERSION);
}

const HdiWindowSuite* windowSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiWindowSuite>(slot, HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION);
}

const HdiRuntimeSuite* runtimeSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiRuntimeSuite>(slot, HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION);
}

const HdiUrlSuite* urlSuite() {
  static SuiteCache::Slot slot;
  return acquireOther<HdiUrlSuite>(slot, HDI_URL_SUITE, HDI_URL_SUITE_VERSION);
}

}  // namespace hdi::core::internal
