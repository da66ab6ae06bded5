#pragma once

namespace hdi::core::internal {

// [main-thread] For the end of the shutdown handling, before the library is unloaded: aborts every
// request still running, gives up its outcome and joins its worker thread, so that the host exits
// promptly and no callback runs afterwards. Requests that the plug-in still holds stay valid and
// idle.
void abortAllRequests();

}  // namespace hdi::core::internal
