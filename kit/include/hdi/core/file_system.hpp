#pragma once

#include <string>

// Paths are UTF-8; "\" and "/" both separate folders.
namespace hdi::core {

// The host's local application-data folder, a backslash and name; empty when the host names no such
// folder. With create, the folder is first made by makeDirectory with mode 0770 (an existing one is
// left as it is).
std::string localAppDataPath(const std::string& name, bool create);

// Makes one folder. Of the mode's three octal digits only the first (the owner's: 4 read, 2 write,
// 1 search) grants rights, and it is applied exactly whatever the process's umask; other users get
// none. True when the folder was made; false when it exists or cannot be made.
bool makeDirectory(const std::string& path, unsigned mode);

// True when a file or folder exists at path, trailing separators ignored.
bool pathExists(const std::string& path);

}  // namespace hdi::core
