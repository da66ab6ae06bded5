// The plug-in property list: what the host reads from the library file to
// recognise it as a plug-in before loading any code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/maker.hpp"

namespace tolven::resources {

inline constexpr std::uint32_t kPropertyListId = 16000;
inline constexpr std::uint32_t kLanguageEnglishUS = 1033;

struct PropertyListFields {
  std::string kind = "SPEA";
  std::int32_t interfaceVersion = 2;
  std::string entryPoint = "PluginMain";
  std::string pluginName = kz::maker::kPluginName;
};

// The resource's bytes: little-endian, four-character codes stored as 32-bit
// integers, each property's data padded to a multiple of four.
std::vector<std::uint8_t> propertyList(const PropertyListFields& fields = {});

}  // namespace tolven::resources
