#pragma once

#include "abi/hdi_types.h"

// The library's one export: the host's only way in.
extern "C" __attribute__((visibility("default"))) HdiErr PluginMain(const char* caller,
                                                                    const char* selector,
                                                                    void* message);
