// What the host application and its operating system tell plug-ins about
// themselves: the host's version, the system's version and network
// settings, and whether the user has a web browser.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <vector>

namespace host {

struct Version {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t third = 0;  // revision, or service pack
};

// "MAJOR.MINOR.REVISION"; throws std::invalid_argument saying what was expected.
Version parseHostVersion(const std::string& text);
// "MAJOR.MINOR" or "MAJOR.MINOR.SP".
Version parseOsVersion(const std::string& text);
// "HOST:PORT:ADDRESS" with a port from 1 to 65535 and an IPv4 or IPv6
// address (IPv6 possibly in brackets); throws std::invalid_argument.
void checkResolveEntry(const std::string& entry);
// A readable file that holds at least one PEM certificate; throws
// std::invalid_argument.
void checkTrustFile(const std::string& path);
std::string versionText(const Version& version);

class Platform {
 public:
  // [any-thread]
  Version hostVersion() const;
  Version osVersion() const;
  bool browserAvailable() const;
  void setHostVersion(const Version& version);
  void setOsVersion(const Version& version);
  void setBrowserAvailable(bool available);

  // What the getters hand out stays valid for the host's lifetime, also
  // when more is set later.
  void setTrustFile(const std::string& path);
  void addResolveEntry(const std::string& entry);
  // nullptr: the system's own store.
  const char* trustFile() const;
  const char* const* resolveEntries(std::int32_t& count) const;

 private:
  mutable std::mutex mutex_;
  Version host_{21, 0, 0};
  Version os_{10, 0, 0};
  bool browser_ = true;
  std::list<std::string> trustFiles_;  // the last one holds
  std::list<std::string> resolve_;
  // Every array ever handed out stays as it was: plug-ins keep the pointers
  // until they unload. The last one is current.
  std::list<std::vector<const char*>> resolveArrays_;
};

}  // namespace host
