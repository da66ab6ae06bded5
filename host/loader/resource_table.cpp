/*
 * Locates the resource section in a library file and splits it into resources. readResources loads
 * the whole file into memory, finds the named ELF section and hands its bytes to
 * parseResourceTable. That function checks the magic, then reads fixed-size entries that each
 * point at a slice of the same table. findResource scans the result in order.
 */
#include "host/loader/resource_table.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "abi/hdi_resources.h"
#include "host/loader/elf_sections.hpp"

namespace host {

std::vector<Resource> parseResourceTable(Bytes table) {
  requireRange(table, 0, HDI_RESOURCE_HEADER_SIZE, "resource table");
  if (std::memcmp(table.data(), HDI_RESOURCE_MAGIC, 8) != 0)
    throw LoadError("resource table does not start with \"" HDI_RESOURCE_MAGIC "\"");
  // The count is widened to 64 bits, so count times the entry size cannot wrap before the range
  // check below.
  const std::uint64_t count = le32(table, 8);
  // The whole entry array must fit before any entry is read, which also bounds the reserve by the
  // table's size.
  requireRange(table, HDI_RESOURCE_HEADER_SIZE, count * HDI_RESOURCE_ENTRY_SIZE,
               "resource table (" + std::to_string(count) + " entries)");

  std::vector<Resource> resources;
  resources.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t at = HDI_RESOURCE_HEADER_SIZE + i * HDI_RESOURCE_ENTRY_SIZE;
    Resource resource;
    resource.type.assign(reinterpret_cast<const char*>(table.data() + at), 4);
    resource.id = le32(table, at + 4);
    resource.language = le32(table, at + 8);
    const std::uint32_t offset = le32(table, at + 12);
    const std::uint32_t size = le32(table, at + 16);
    // Offsets are relative to the table start, not to the file, and each resource's data must lie
    // inside the table.
    requireRange(table, offset, size,
                 "resource table (" + resource.type + " " + std::to_string(resource.id) + ")");
    // The data is copied because table is a view into the file buffer, which is freed when
    // readResources returns.
    resource.bytes.assign(table.begin() + offset, table.begin() + offset + size);
    resources.push_back(std::move(resource));
  }
  return resources;
}

std::vector<Resource> readResources(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path + ": cannot open: " + std::strerror(errno));
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
  // Checked after the whole file has been read into memory.
  if (in.bad()) throw LoadError(path + ": cannot read: " + std::strerror(errno));
  try {
    const ElfSection section = findElfSection(file, HDI_RESOURCE_SECTION);
    if (!section.found)
      throw LoadError("no resource table (no ELF section \"" HDI_RESOURCE_SECTION "\")");
    return parseResourceTable(section.bytes);
  } catch (const LoadError& e) {
    throw LoadError(path + ": " + e.what());
  }
}

// Returns a pointer into resources, which stays valid only while that vector is unchanged.
const Resource* findResource(const std::vector<Resource>& resources, std::string_view type,
                             std::uint32_t id, std::optional<std::uint32_t> language) {
  for (const auto& r : resources)
    if (r.type == type && r.id == id && (!language || r.language == *language)) return &r;
  return nullptr;
}

}  // namespace host
