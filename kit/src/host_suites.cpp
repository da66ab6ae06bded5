#include "host_suites.hpp"

#include "runtime.hpp"

namespace hdi::core::internal {
namespace {

template <class Suite>
const Suite* acquire(const char* name, int32_t version) {
  static SuiteCache::Slot slot;
  return static_cast<const Suite*>(runtime().suites.acquire(slot, name, version));
}

}  // namespace

const HdiPluginsSuite* pluginsSuite() {
  return acquire<HdiPluginsSuite>(HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION);
}

const HdiSystemSuite* systemSuite() {
  return acquire<HdiSystemSuite>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION);
}

const HdiSystemSuite2* systemSuite2() {
  return acquire<HdiSystemSuite2>(HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2);
}

const HdiMainQueueSuite* mainQueueSuite() {
  return acquire<HdiMainQueueSuite>(HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION);
}

const HdiDebugSuite* debugSuite() {
  return acquire<HdiDebugSuite>(HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION);
}

const HdiNotifierSuite* notifierSuite() {
  return acquire<HdiNotifierSuite>(HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION);
}

const HdiMenuSuite* menuSuite() {
  return acquire<HdiMenuSuite>(HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION);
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
  return acquire<HdiWindowSuite>(HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION);
}

const HdiRuntimeSuite* runtimeSuite() {
  return acquire<HdiRuntimeSuite>(HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION);
}

const HdiUrlSuite* urlSuite() {
  return acquire<HdiUrlSuite>(HDI_URL_SUITE, HDI_URL_SUITE_VERSION);
}

}  // namespace hdi::core::internal
