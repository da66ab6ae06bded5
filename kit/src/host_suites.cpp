#include "host_suites.hpp"

#include "known_path.hpp"
#include "runtime.hpp"

namespace hdi::core::internal {
namespace {

template <class Suite>
const Suite* acquire(const char* name, int32_t version) {
  static SuiteCache::Slot slot;
  return static_cast<const Suite*>(runtime().suites.acquire(slot, name, version));
}

// A suite outside the document's: its calls may run the host's loops, in which anything can
// change.
template <class Suite>
const Suite* acquireOther(const char* name, int32_t version) {
  forgetDocument();
  return acquire<Suite>(name, version);
}

}  // namespace

const HdiPluginsSuite* pluginsSuite() {
  return acquireOther<HdiPluginsSuite>(HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION);
}

const HdiSystemSuite* systemSuite() {
  return acquireOther<HdiSystemSuite>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION);
}

const HdiSystemSuite2* systemSuite2() {
  return acquireOther<HdiSystemSuite2>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2);
}

const HdiMainQueueSuite* mainQueueSuite() {
  return acquireOther<HdiMainQueueSuite>(HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION);
}

const HdiDebugSuite* debugSuite() {
  return acquireOther<HdiDebugSuite>(HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION);
}

const HdiNotifierSuite* notifierSuite() {
  return acquireOther<HdiNotifierSuite>(HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION);
}

const HdiMenuSuite* menuSuite() {
  return acquireOther<HdiMenuSuite>(HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION);
}

const HdiDocumentSuite* documentSuite() {
  return acquire<HdiDocumentSuite>(HDI_DOCUMENT_SUITE, HDI_DOCUMENT_SUITE_VERSION);
}

const HdiMatchingArtSuite* matchingArtSuite() {
  return acquire<HdiMatchingArtSuite>(HDI_MATCHING_ART_SUITE, HDI_MATCHING_ART_SUITE_VERSION);
}

const HdiArtSuite* artSuite() {
  return acquire<HdiArtSuite>(HDI_ART_SUITE, HDI_ART_SUITE_VERSION);
}

const HdiPathSuite* pathSuite() {
  return acquire<HdiPathSuite>(HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION);
}

const HdiPathStyleSuite* pathStyleSuite() {
  return acquire<HdiPathStyleSuite>(HDI_PATH_STYLE_SUITE, HDI_PATH_STYLE_SUITE_VERSION);
}

const HdiTransformArtSuite* transformArtSuite() {
  return acquire<HdiTransformArtSuite>(HDI_TRANSFORM_ART_SUITE, HDI_TRANSFORM_ART_SUITE_VERSION);
}

const HdiKeyboardSuite* keyboardSuite() {
  return acquire<HdiKeyboardSuite>(HDI_KEYBOARD_SUITE, HDI_KEYBOARD_SUITE_VERSION);
}

const HdiWindowSuite* windowSuite() {
  return acquireOther<HdiWindowSuite>(HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION);
}

const HdiRuntimeSuite* runtimeSuite() {
  return acquireOther<HdiRuntimeSuite>(HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION);
}

const HdiUrlSuite* urlSuite() {
  return acquireOther<HdiUrlSuite>(HDI_URL_SUITE, HDI_URL_SUITE_VERSION);
}

}  // namespace hdi::core::internal
