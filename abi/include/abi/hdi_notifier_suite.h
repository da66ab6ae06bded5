/* Notifications: a plug-in registers for a type and then receives
 * "AI Notifier" messages of that type. Unregistered types never reach it. */
#ifndef HDI_NOTIFIER_SUITE_H
#define HDI_NOTIFIER_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_NOTIFIER_SUITE "AI Notifier Suite"
#define HDI_NOTIFIER_SUITE_VERSION 1

#define HDI_NOTIFIER_APP_STARTED "AI Application Started Notifier"
#define HDI_NOTIFIER_APP_SHUTDOWN "AI Application Shutdown Notifier"

typedef struct HdiNotifierSuite {
  /* [main-thread] Registers the plug-in for notifications of type. The host
   * copies both texts; the handle is valid until the plug-in is unloaded. */
  HdiErr (*addNotifier)(HdiPluginRef plugin, const char* name, const char* type,
                        HdiNotifierHandle* notifier);
} HdiNotifierSuite;

#ifdef __cplusplus
}
#endif

#endif
