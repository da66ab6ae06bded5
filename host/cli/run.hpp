// What plugin-host does in each of its modes; each returns the exit code.
#pragma once

#include "host/cli/options.hpp"

namespace host::cli {

int run(const Options& options);

// Tolvenrade.aip in the folder of the running executable.
std::string defaultPluginPath();

}  // namespace host::cli
