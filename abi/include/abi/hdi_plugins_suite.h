/* The host's record of loaded plug-ins. */
#ifndef HDI_PLUGINS_SUITE_H
#define HDI_PLUGINS_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_PLUGINS_SUITE "SP Plug-ins Suite"
#define HDI_PLUGINS_SUITE_VERSION 5

typedef struct HdiPluginsSuite {
  /* [main-thread] The plug-in's name: at first the one of its property list.
   * *name is host-owned, valid until the next setPluginName or the unload. */
  HdiErr (*getPluginName)(HdiPluginRef plugin, const char** name);
  /* [main-thread] Renames the plug-in; the host copies the text. */
  HdiErr (*setPluginName)(HdiPluginRef plugin, const char* name);
} HdiPluginsSuite;

#ifdef __cplusplus
}
#endif

#endif
