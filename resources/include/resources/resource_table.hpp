// The library's resource table (layout in abi/hdi_resources.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolven::resources {

struct Resource {
  std::string type;  // four characters, in reading order
  std::uint32_t id = 0;
  std::uint32_t language = 0;
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> packResources(const std::vector<Resource>& resources);

// The plug-in's own resources: property list and version resource.
std::vector<Resource> pluginResources();

}  // namespace tolven::resources
