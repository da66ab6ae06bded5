// The version resource: a standard version-information block (UTF-16LE keys
// and values, a fixed part, one string table) as file managers show it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tolven::resources {

inline constexpr std::uint32_t kVersionResourceId = 1;

struct VersionFields {
  std::uint16_t version[4] = {1, 0, 0, 0};  // file and product version
  std::uint16_t language = 0x0409;
  std::uint16_t codePage = 1200;
  std::vector<std::pair<std::string, std::string>> strings;  // UTF-8 key and value, in order
};

// The fields of the plug-in's own version resource.
VersionFields pluginVersionFields();

std::vector<std::uint8_t> versionInfo(const VersionFields& fields);

}  // namespace tolven::resources
