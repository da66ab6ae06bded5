/*
 * This basic suite is how plug-ins look up the other suite tables by name and version.
 * acquireSuite and releaseSuite both go through findSuite, which scans a static registry of the
 * host's suite tables. A lookup matches only when both the name and the version are equal. Release
 * keeps no count; it only reports whether the suite exists.
 */
#include <cstring>

#include "host/suites/suites.hpp"

namespace host {
namespace {

// One registry row: a suite name, the one version it answers to, and its function table.
struct Entry {
  const char* name;
  std::int32_t version;
  const void* table;
};

HdiErr acquireSuite(const char* name, std::int32_t version, const void** table) {
  if (!table) return HDI_ERR_BAD_PARAMETER;
  *table = name ? findSuite(name, version) : nullptr;
  return *table ? HDI_ERR_NONE : HDI_ERR_SUITE_NOT_FOUND;
}

HdiErr releaseSuite(const char* name, std::int32_t version) {
  // Nothing is counted or freed here. The result only says whether that name and version are
  // known.
  return name && findSuite(name, version) ? HDI_ERR_NONE : HDI_ERR_SUITE_NOT_FOUND;
}

}  // namespace

const HdiBasicSuite& basicSuite() {
  static const HdiBasicSuite suite = {acquireSuite, releaseSuite};
  return suite;
}

const void* findSuite(const char* name, std::int32_t version) {
  // The system suite is listed twice under two versions, so a request for either version gets its
  // own table.
  static const Entry entries[] = {
      {HDI_BASIC_SUITE, HDI_BASIC_SUITE_VERSION, &basicSuite()},
      {HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION, &pluginsSuite()},
      {HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION, &notifierSuite()},
      {HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION, &menuSuite()},
      {HDI_KEYBOARD_SUITE, HDI_KEYBOARD_SUITE_VERSION, &keyboardSuite()},
      {HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION, &debugSuite()},
      {HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION, &mainQueueSuite()},
      {HDI_DOCUMENT_SUITE, HDI_DOCUMENT_SUITE_VERSION, &documentSuite()},
      {HDI_ART_SUITE, HDI_ART_SUITE_VERSION, &artSuite()},
      {HDI_MATCHING_ART_SUITE, HDI_MATCHING_ART_SUITE_VERSION, &matchingArtSuite()},
      {HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION, &pathSuite()},
      {HDI_PATH_STYLE_SUITE, HDI_PATH_STYLE_SUITE_VERSION, &pathStyleSuite()},
      {HDI_TRANSFORM_ART_SUITE, HDI_TRANSFORM_ART_SUITE_VERSION, &transformArtSuite()},
      {HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION, &systemSuite()},
      {HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2, &systemSuite2()},
      {HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION, &windowSuite()},
      {HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION, &runtimeSuite()},
      {HDI_URL_SUITE, HDI_URL_SUITE_VERSION, &urlSuite()},
  };
  // Versions must match exactly. A name that exists but is asked for at an unlisted version
  // returns null.
  for (const Entry& e : entries)
    if (e.version == version && std::strcmp(e.name, name) == 0) return e.table;
  return nullptr;
}

}  // namespace host
