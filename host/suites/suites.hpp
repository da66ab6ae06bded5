// The host's suite tables, as plug-ins acquire them.
#pragma once

#include <cstdint>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_basic_suite.h"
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

namespace host {

// systemSuite, systemSuite2, transformArtSuite and windowSuite each build their table as a
// function-local static on the first call and return it, so the reference stays valid for the rest
// of the run and every call returns the same object.
const HdiBasicSuite& basicSuite();
const HdiPluginsSuite& pluginsSuite();
const HdiNotifierSuite& notifierSuite();
const HdiMenuSuite& menuSuite();
const HdiKeyboardSuite& keyboardSuite();
const HdiDebugSuite& debugSuite();
const HdiMainQueueSuite& mainQueueSuite();
const HdiDocumentSuite& documentSuite();
const HdiArtSuite& artSuite();
const HdiMatchingArtSuite& matchingArtSuite();
const HdiPathSuite& pathSuite();
const HdiPathStyleSuite& pathStyleSuite();
const HdiTransformArtSuite& transformArtSuite();
const HdiSystemSuite& systemSuite();
// Its first two entries are the same functions as systemSuite's, getTimeNow and
// getLocalAppDataFolder; getOsVersion and getNetworkSettings follow them.
const HdiSystemSuite2& systemSuite2();
const HdiWindowSuite& windowSuite();
const HdiRuntimeSuite& runtimeSuite();
const HdiUrlSuite& urlSuite();

// The table of that name and exact version, or nullptr.
const void* findSuite(const char* name, std::int32_t version);

}  // namespace host
