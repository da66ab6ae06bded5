/*
 * Makes sure an application-data folder exists. It walks up from the folder, collecting missing
 * ones until it meets an existing folder, then creates them outermost first. Each one gets
 * owner-only permissions, and the function returns those it made. A folder made by someone else
 * between the check and mkdir is accepted.
 */
#include "host/app/app_data_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace host {
namespace {

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::runtime_error failure(const std::string& folder, const std::string& why) {
  return std::runtime_error("cannot create the application data folder " + folder + ": " + why);
}

}  // namespace

std::vector<std::string> createAppDataFolder(const std::string& folder) {
  // The message shows the name as "" since it is empty.
  if (folder.empty()) throw failure("\"\"", "no folder is named");
  if (isFolder(folder)) return {};

  // The missing folders, innermost first.
  std::vector<std::string> missing;
  for (std::filesystem::path p(folder); !p.empty(); p = p.parent_path()) {
    const std::string text = p.string();
    if (isFolder(text)) break;
    // parent_path of a root gives the root again, so without this the walk would never end.
    if (!missing.empty() && text == missing.back()) break;  // the root
    missing.push_back(text);
  }
  std::vector<std::string> made;
  // Reverse order, so each parent exists before its child: with /a present and folder /a/b/c,
  // missing is {/a/b/c, /a/b} and made is {/a/b, /a/b/c}.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), S_IRWXU) != 0) {
      if (errno == EEXIST && isFolder(*it)) continue;  // made meanwhile
      throw failure(folder, *it + ": " + std::strerror(errno));
    }
    // Exactly owner-only, whatever the umask.
    ::chmod(it->c_str(), S_IRWXU);
    made.push_back(*it);
  }
  return made;
}

}  // namespace host
