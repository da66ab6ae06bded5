// The plug-in property list: what the host checks before it loads a plug-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/loader/bytes.hpp"

namespace host {

inline constexpr char kPropertyListType[] = "PIPL";
inline constexpr std::uint32_t kPropertyListId = 16000;
inline constexpr std::uint32_t kPropertyListLanguage = 1033;

struct Property {
  std::string vendor;  // four-character codes in reading order
  std::string key;
  std::uint32_t id = 0;
  std::vector<std::uint8_t> data;  // without the padding
};

struct PropertyList {
  std::uint16_t reserved = 0;
  std::uint32_t version = 0;
  std::vector<Property> properties;
};

// What the host needs of a plug-in's property list.
struct PluginProperties {
  std::string kind;
  std::uint32_t interfaceVersion = 0;
  std::string entryName;
  std::string name;
};

// A four-character code stored as a little-endian 32-bit integer ("ADBE" is
// stored as the bytes "EBDA"), in reading order.
std::string fourCharCode(std::uint32_t value);

// Parses the resource's bytes. Throws LoadError when the layout is broken
// (wrong reserved word or version, a property running past the end).
PropertyList parsePropertyList(Bytes bytes);

// Checks the Adobe properties a loadable plug-in must carry: kind "SPEA",
// interface version 2, an entry-point name and a plug-in name. Throws
// LoadError saying what is missing or wrong.
PluginProperties checkPluginProperties(const PropertyList& list);

// One line describing a property's value, e.g. kind: "SPEA".
std::string describePropertyValue(const Property& property);

}  // namespace host
