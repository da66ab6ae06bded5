/* The records that the host passes to a plug-in's entry point.
 *
 *   HdiErr PluginMain(const char* caller, const char* selector, void* message);
 *
 * caller and selector name the message; message points at one of the records
 * below, chosen by caller, and is valid for the duration of the call only.
 * The entry point is always called on the host's main thread. */
#ifndef HDI_MESSAGE_H
#define HDI_MESSAGE_H

#include "hdi_basic_suite.h"
#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_CALLER_ACCESS "SP Access"
#define HDI_CALLER_INTERFACE "SP Interface"
#define HDI_SELECTOR_STARTUP "Startup"
#define HDI_SELECTOR_SHUTDOWN "Shutdown"
#define HDI_CALLER_NOTIFIER "AI Notifier"
#define HDI_SELECTOR_NOTIFY "Notify"
#define HDI_CALLER_MENU "AI Menu"
#define HDI_SELECTOR_GO "AI Go"

#define HDI_ENTRY_POINT_NAME "PluginMain"

/* Leads every message record. */
typedef struct HdiMessageData {
  HdiPluginRef self;          /* the plug-in this message is for */
  void* globals;              /* the plug-in's own pointer; the host never reads it */
  const HdiBasicSuite* basic; /* acquire every other suite through this; host-owned */
} HdiMessageData;

/* caller HDI_CALLER_INTERFACE and HDI_CALLER_ACCESS. */
typedef struct HdiInterfaceMessage {
  HdiMessageData d;
} HdiInterfaceMessage;

/* caller HDI_CALLER_NOTIFIER: a notification the plug-in registered for. */
typedef struct HdiNotifierMessage {
  HdiMessageData d;
  HdiNotifierHandle notifier; /* as returned by addNotifier */
  const char* type;           /* the notifier type, e.g. HDI_NOTIFIER_APP_STARTED */
  void* notifyData;           /* type-specific; NULL for the application notifiers */
} HdiNotifierMessage;

/* caller HDI_CALLER_MENU, selector HDI_SELECTOR_GO: the user chose an item. */
typedef struct HdiMenuMessage {
  HdiMessageData d;
  HdiMenuItemHandle menuItem; /* the chosen item, one this plug-in added */
} HdiMenuMessage;

typedef HdiErr (*HdiPluginMainFn)(const char* caller, const char* selector, void* message);

#ifdef __cplusplus
}
#endif

#endif
