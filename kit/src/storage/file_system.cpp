#include "hdi/core/file_system.hpp"

#include <sys/stat.h>

#include "host_environment.hpp"
#include "system_path.hpp"

namespace hdi::core {

namespace {

// The maker's folder mode; its owner digit gives the user every right.
constexpr unsigned kAppDataFolderMode = 0770;

// Of owner, group and other only the owner's digit grants anything, so nothing the plug-in
// creates is open to other users.
mode_t folderPermissions(unsigned mode) {
  return static_cast<mode_t>(mode & 0700);
}

}  // namespace

std::string localAppDataPath(const std::string& name, bool create) {
  std::string folder;
  if (!internal::hostLocalAppDataFolder(folder)) {
    return {};
  }
  std::string path = folder + "\\" + name;
  if (create) {
    makeDirectory(path, kAppDataFolderMode);
  }
  return path;
}

bool makeDirectory(const std::string& path, unsigned mode) {
  const std::string target = internal::systemPath(path);
  // Owner-only while it is being set up; the exact rights follow, whatever the umask.
  if (target.empty() || ::mkdir(target.c_str(), S_IRWXU) != 0) {
    return false;
  }
  ::chmod(target.c_str(), folderPermissions(mode));
  return true;
}

bool pathExists(const std::string& path) {
  std::string target = internal::systemPath(path);
  while (!target.empty() && target.back() == '/') {
    target.pop_back();
  }
  struct stat status {};
  return !target.empty() && ::stat(target.c_str(), &status) == 0;
}

}  // namespace hdi::core
