#pragma once

#include "abi/hdi_art_suite.h"
#include "abi/hdi_debug_suite.h"
#include "abi/hdi_document_suite.h"
#include "abi/hdi_keyboard_suite.h"
#include "abi/hdi_main_queue_suite.h"
#include "abi/hdi_matching_art_suite.h"
#include "abi/hdi_menu_suite.h"
#include "abi/hdi_notifier_suite.h"
#include "abi/hdi_path_style_suite.h"
#include "abi/hdi_path_suite.h"
#include "abi/hdi_plugins_suite.h"
#include "abi/hdi_runtime_suite.h"
#include "abi/hdi_system_suite.h"
#include "abi/hdi_transform_suite.h"
#include "abi/hdi_window_suite.h"
#include "runtime.hpp"

// The host suites the kit uses; each is null while the plug-in is not started or when the host
// lacks it.
namespace hdi::core::internal {

const HdiPluginsSuite* pluginsSuite();
const HdiSystemSuite* systemSuite();
const HdiSystemSuite2* systemSuite2();
const HdiMainQueueSuite* mainQueueSuite();
const HdiDebugSuite* debugSuite();
const HdiNotifierSuite* notifierSuite();
const HdiMenuSuite* menuSuite();
const HdiDocumentSuite* documentSuite();
const HdiKeyboardSuite* keyboardSuite();
const HdiWindowSuite* windowSuite();
const HdiRuntimeSuite* runtimeSuite();
const HdiUrlSuite* urlSuite();

// A slot per accessor, not per record type: two versions of one suite may share a record type.
template <class Suite>
[[gnu::always_inline]] inline const Suite* acquire(SuiteCache::Slot& slot, const char* name,
                                                   int32_t version) {
  assertOnMainThread();
  return static_cast<const Suite*>(runtime().suites.acquire(slot, name, version));
}

// The document's suites, inline: a command asks for one before each of its many host calls per
// path.
inline const HdiMatchingArtSuite* matchingArtSuite() {
  static SuiteCache::Slot slot;
  return acquire<HdiMatchingArtSuite>(slot, HDI_MATCHING_ART_SUITE, HDI_MATCHING_ART_SUITE_VERSION);
}

inline const HdiArtSuite* artSuite() {
  static SuiteCache::Slot slot;
  return acquire<HdiArtSuite>(slot, HDI_ART_SUITE, HDI_ART_SUITE_VERSION);
}

inline const HdiPathSuite* pathSuite() {
  static SuiteCache::Slot slot;
  return acquire<HdiPathSuite>(slot, HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION);
}

inline const HdiPathStyleSuite* pathStyleSuite() {
  static SuiteCache::Slot slot;
  return acquire<HdiPathStyleSuite>(slot, HDI_PATH_STYLE_SUITE, HDI_PATH_STYLE_SUITE_VERSION);
}

inline const HdiTransformArtSuite* transformArtSuite() {
  static SuiteCache::Slot slot;
  return acquire<HdiTransformArtSuite>(slot, HDI_TRANSFORM_ART_SUITE,
                                       HDI_TRANSFORM_ART_SUITE_VERSION);
}

}  // namespace hdi::core::internal
