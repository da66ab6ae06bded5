// The version resource: a Windows VS_VERSIONINFO block (UTF-16LE).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/loader/bytes.hpp"

namespace host {

inline constexpr char kVersionType[] = "VERS";
inline constexpr std::uint32_t kVersionId = 1;

struct FixedFileInfo {
  std::array<std::uint16_t, 4> fileVersion{};  // major, minor, build, revision
  std::array<std::uint16_t, 4> productVersion{};
  std::uint32_t fileFlags = 0;
  std::uint32_t fileOs = 0;
  std::uint32_t fileType = 0;  // 1 application, 2 library
  std::uint32_t fileSubtype = 0;
};

struct VersionStringTable {
  std::string key;  // language and code page in hex, e.g. "040904b0"
  std::vector<std::pair<std::string, std::string>> strings;  // UTF-8, in file order
};

struct VersionInfo {
  std::optional<FixedFileInfo> fixed;
  std::vector<VersionStringTable> tables;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;  // language, code page
};

// Throws LoadError when the block structure is broken.
VersionInfo parseVersionInfo(Bytes bytes);

// "1.0.0.0"
std::string versionText(const std::array<std::uint16_t, 4>& version);

}  // namespace host
