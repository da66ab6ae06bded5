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
const HdiMatchingArtSuite* matchingArtSuite();
const HdiArtSuite* artSuite();
const HdiPathSuite* pathSuite();
const HdiPathStyleSuite* pathStyleSuite();
const HdiTransformArtSuite* transformArtSuite();
const HdiKeyboardSuite* keyboardSuite();
const HdiWindowSuite* windowSuite();
const HdiRuntimeSuite* runtimeSuite();
const HdiUrlSuite* urlSuite();

}  // namespace hdi::core::internal
