/* Handing work from other threads to the host's main thread.
 *
 * Posted work runs only when the host dispatches messages: in its event loop
 * or inside a modal window's loop, never inside another call of the plug-in.
 * While a plug-in holds work (holdWork without its releaseWork) the host
 * counts that plug-in's work as in flight, so that it can wait for it.
 * When a plug-in is unloaded the host drops its work still queued without
 * running it, and forgets its holds; the data of dropped work stays the
 * plug-in's, which must not count on fn to free it. */
#ifndef HDI_MAIN_QUEUE_SUITE_H
#define HDI_MAIN_QUEUE_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_MAIN_QUEUE_SUITE "HDI Main Queue Suite"
#define HDI_MAIN_QUEUE_SUITE_VERSION 1

typedef void (*HdiMainThreadFn)(void* data);

typedef struct HdiMainQueueSuite {
  /* [any-thread] Queues fn(data) to run once on the main thread, unless the
   * plug-in is unloaded first (see above). data stays the caller's. */
  HdiErr (*post)(HdiPluginRef plugin, HdiMainThreadFn fn, void* data);
  /* [any-thread] One more / one fewer piece of the plug-in's work in flight. */
  HdiErr (*holdWork)(HdiPluginRef plugin);
  HdiErr (*releaseWork)(HdiPluginRef plugin);
} HdiMainQueueSuite;

#ifdef __cplusplus
}
#endif

#endif
