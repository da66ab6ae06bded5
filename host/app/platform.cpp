/*
 * Parses and checks the text forms of versions, resolve entries and trust files, and keeps the
 * settings plug-ins query behind one mutex. Each version part must be a whole number from 0 to
 * 99999. Trust files and resolve entries are only appended. Each addResolveEntry builds a new
 * pointer array over the strings, and the getters return the newest one. Earlier pointers stay
 * valid because std::list never moves its elements.
 */
#include "host/app/platform.hpp"

#include <arpa/inet.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {
namespace {

// Separators at the ends or side by side give empty parts: "1..2" gives "1", "" and "2", and
// number then rejects the empty one.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool number(const std::string& text, std::int32_t max, std::int32_t& value) {
  // The whole text must be consumed: "08" gives 8, "8a" fails because end stops short, "-5" fails
  // the range check, and an out-of-range result fails through ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= 0 &&
         value <= max;
}

Version parseVersion(const std::string& text, std::size_t minParts, const char* expected) {
  const auto parts = split(text, '.');
  Version v;
  std::int32_t* fields[] = {&v.major, &v.minor, &v.third};
  // A host version needs three parts, so "21.0" throws. An OS version accepts "10.0" and keeps
  // third at 0 from Version's default.
  bool ok = parts.size() >= minParts && parts.size() <= 3;
  for (std::size_t i = 0; ok && i < parts.size(); ++i) ok = number(parts[i], 99999, *fields[i]);
  if (!ok)
    throw std::invalid_argument(std::string("expected ") + expected + ", got \"" + text + "\"");
  return v;
}

bool hostNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

Version parseHostVersion(const std::string& text) {
  return parseVersion(text, 3, "a version MAJOR.MINOR.REVISION such as 21.0.0");
}

Version parseOsVersion(const std::string& text) {
  return parseVersion(text, 2, "a version MAJOR.MINOR or MAJOR.MINOR.SERVICEPACK such as 10.0");
}

std::string versionText(const Version& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.third);
}

void checkResolveEntry(const std::string& entry) {
  const auto bad = [&](const std::string& why) {
    return std::invalid_argument(
        "expected HOST:PORT:ADDRESS[:PORT2] such as example.com:443:127.0.0.1, "
        "got \"" +
        entry + "\" (" + why + ")");
  };
  const auto first = entry.find(':');
  // second stays npos when either colon is missing.
  const auto second = first == std::string::npos ? first : entry.find(':', first + 1);
  if (second == std::string::npos) throw bad("it needs three parts");
  const std::string hostName = entry.substr(0, first);
  // The port lies between the first two colons. Everything after the second colon is the address,
  // which for IPv6 holds more colons.
  const std::string port = entry.substr(first + 1, second - first - 1);
  std::string address = entry.substr(second + 1);
  if (hostName.empty()) throw bad("no host name");
  for (char c : hostName)
    if (!hostNameCharacter(c)) throw bad("the host name holds '" + std::string(1, c) + "'");
  std::int32_t portNumber = 0;
  if (!number(port, 65535, portNumber) || portNumber == 0) throw bad("no port from 1 to 65535");
  // An IPv4 address may be followed by ":PORT2": connections then go to that
  // port instead, as a local forwarding does.
  const auto forward = address.find(':');
  if (forward != std::string::npos && address.find(':', forward + 1) == std::string::npos) {
    std::int32_t forwardPort = 0;
    if (!number(address.substr(forward + 1), 65535, forwardPort) || forwardPort == 0)
      throw bad("no forwarding port from 1 to 65535");
    address = address.substr(0, forward);
  }
  // The brackets are stripped only when something lies between them.
  if (address.size() > 2 && address.front() == '[' && address.back() == ']')
    address = address.substr(1, address.size() - 2);
  // 16 bytes fit an IPv6 address. The parsed bytes are discarded; only whether either family
  // accepts the text matters.
  unsigned char buffer[16];
  if (inet_pton(AF_INET, address.c_str(), buffer) != 1 &&
      inet_pton(AF_INET6, address.c_str(), buffer) != 1)
    throw bad("no IPv4 or IPv6 address");
}

void checkTrustFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("cannot read the trust file " + path);
  std::ostringstream content;
  // Reads the whole file so the marker can sit anywhere in it.
  content << in.rdbuf();
  if (content.str().find("-----BEGIN CERTIFICATE-----") == std::string::npos)
    throw std::invalid_argument("the trust file " + path + " holds no PEM certificate");
}

Version Platform::hostVersion() const {
  std::lock_guard lock(mutex_);
  return host_;
}

Version Platform::osVersion() const {
  std::lock_guard lock(mutex_);
  return os_;
}

bool Platform::browserAvailable() const {
  std::lock_guard lock(mutex_);
  return browser_;
}

void Platform::setHostVersion(const Version& version) {
  std::lock_guard lock(mutex_);
  host_ = version;
}

void Platform::setOsVersion(const Version& version) {
  std::lock_guard lock(mutex_);
  os_ = version;
}

void Platform::setBrowserAvailable(bool available) {
  std::lock_guard lock(mutex_);
  browser_ = available;
}

void Platform::setTrustFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  trustFiles_.push_back(path);
}

void Platform::addResolveEntry(const std::string& entry) {
  std::lock_guard lock(mutex_);
  resolve_.push_back(entry);
  // Each new array holds pointers to every entry so far, not just the one added.
  std::vector<const char*> pointers;
  for (const auto& e : resolve_) pointers.push_back(e.c_str());
  resolveArrays_.push_back(std::move(pointers));
}

const char* Platform::trustFile() const {
  std::lock_guard lock(mutex_);
  return trustFiles_.empty() ? nullptr : trustFiles_.back().c_str();
}

const char* const* Platform::resolveEntries(std::int32_t& count) const {
  std::lock_guard lock(mutex_);
  if (resolveArrays_.empty()) {
    count = 0;
    return nullptr;
  }
  // The count is the size of the newest array, which equals the number of entries added.
  count = static_cast<std::int32_t>(resolveArrays_.back().size());
  return resolveArrays_.back().data();
}

}  // namespace host
