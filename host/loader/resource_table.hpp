// The resource table a plug-in library carries in its file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/loader/bytes.hpp"

namespace host {

struct Resource {
  std::string type;  // four characters in reading order, e.g. "PIPL"
  std::uint32_t id = 0;
  std::uint32_t language = 0;
  std::vector<std::uint8_t> bytes;
};

// Parses the content of the resource section. Throws LoadError on a bad
// magic, a count or an entry that runs past the table.
std::vector<Resource> parseResourceTable(Bytes table);

// Reads the library file at path and returns its resources. Throws LoadError
// whose message starts with the path: missing or unreadable file, no ELF
// image, no resource section, broken table.
std::vector<Resource> readResources(const std::string& path);

// The first resource of that type and id (and language, when given).
const Resource* findResource(const std::vector<Resource>& resources, std::string_view type,
                             std::uint32_t id,
                             std::optional<std::uint32_t> language = std::nullopt);

}  // namespace host
