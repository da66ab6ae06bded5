// The user's local application-data folder exists on every account of the
// platform the host stands in for; this host makes sure of it.
#pragma once

#include <string>
#include <vector>

namespace host {

// Creates folder and its missing parents, each readable and writable by its
// owner only, and returns the folders it made, outermost first (none when
// folder exists). Throws std::runtime_error naming the folder and the reason
// when it cannot.
std::vector<std::string> createAppDataFolder(const std::string& folder);

}  // namespace host
