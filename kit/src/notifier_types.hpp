#pragma once

#include "abi/hdi_notifier_suite.h"

namespace hdi::core::internal {

// Registered at startup. Without the first two the host sends neither application notification;
// the other two the kit follows for its own needs.
inline constexpr const char* kNotifierTypes[] = {
    HDI_NOTIFIER_APP_STARTED,
    HDI_NOTIFIER_APP_SHUTDOWN,
    "AI Document Opened Notifier",
    "AI Art Selection Changed Notifier",
};

}  // namespace hdi::core::internal
