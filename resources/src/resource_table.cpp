/*
 * Packs resources into one table: magic, count, one fixed entry per resource, then all resource
 * bytes; pluginResources supplies the property list and version resource for it.
 */
#include "resources/resource_table.hpp"

#include <cstring>
#include <stdexcept>

#include "abi/hdi_resources.h"
#include "resources/byte_writer.hpp"
#include "resources/property_list.hpp"
#include "resources/version_info.hpp"

namespace tolven::resources {

std::vector<std::uint8_t> packResources(const std::vector<Resource>& resources) {
  ByteWriter out;
  for (const char* m = HDI_RESOURCE_MAGIC; *m; ++m) out.u8(static_cast<std::uint8_t>(*m));
  out.u32(static_cast<std::uint32_t>(resources.size()));
  // Data starts after the header and every entry, so the first offset is that sum and each later
  // one adds the previous resource's size.
  std::size_t offset = HDI_RESOURCE_HEADER_SIZE + HDI_RESOURCE_ENTRY_SIZE * resources.size();
  for (const auto& r : resources) {
    if (r.type.size() != 4) throw std::invalid_argument("resource type must be four characters");
    for (char c : r.type) out.u8(static_cast<std::uint8_t>(c));
    out.u32(r.id);
    out.u32(r.language);
    out.u32(static_cast<std::uint32_t>(offset));
    out.u32(static_cast<std::uint32_t>(r.bytes.size()));
    offset += r.bytes.size();
  }
  // Written in entry order with no padding, which keeps each recorded offset exact.
  for (const auto& r : resources) out.bytes(r.bytes);
  return out.take();
}

std::vector<Resource> pluginResources() {
  return {
      {HDI_RESOURCE_TYPE_PIPL, kPropertyListId, kLanguageEnglishUS, propertyList()},
      {HDI_RESOURCE_TYPE_VERSION, kVersionResourceId, kLanguageEnglishUS,
       versionInfo(pluginVersionFields())},
  };
}

}  // namespace tolven::resources
