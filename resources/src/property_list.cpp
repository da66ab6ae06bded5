/*
 * Serializes the plug-in property list: a small header, then four properties built by property()
 * from the given fields, then a closing zero. Each property is the vendor code, its key, a zero
 * id, the data length and the data padded to four bytes.
 */
#include "resources/property_list.hpp"

#include <stdexcept>

#include "resources/byte_writer.hpp"

namespace tolven::resources {
namespace {

void property(ByteWriter& out, const char* key, const std::vector<std::uint8_t>& data) {
  out.code("ADBE");
  out.code(key);
  out.u32(0);  // id
  out.u32(static_cast<std::uint32_t>(data.size()));
  out.bytes(data);
  // Pads after the stored length, so the length counts the data alone; a six-byte name gets two
  // zero bytes.
  for (std::size_t n = data.size(); n % 4 != 0; ++n) out.u8(0);
}

std::vector<std::uint8_t> codeBytes(const std::string& code) {
  ByteWriter w;
  w.code(code.c_str());
  return w.take();
}

// The entry point's name, zero-terminated and padded with zeros to a multiple of four.
std::vector<std::uint8_t> paddedName(const std::string& name) {
  std::vector<std::uint8_t> data(name.begin(), name.end());
  data.push_back(0);
  while (data.size() % 4 != 0) data.push_back(0);
  return data;
}

}  // namespace

std::vector<std::uint8_t> propertyList(const PropertyListFields& fields) {
  if (fields.kind.size() != 4) throw std::invalid_argument("plug-in kind must be four characters");
  ByteWriter out;
  out.u16(1);  // reserved
  out.u32(0);  // list version
  // Must equal the four property() calls below.
  out.u32(4);  // property count
  property(out, "kind", codeBytes(fields.kind));
  ByteWriter version;
  version.u32(static_cast<std::uint32_t>(fields.interfaceVersion));
  property(out, "ivrs", version.take());
  property(out, "wx86", paddedName(fields.entryPoint));
  property(out, "pinm",
           std::vector<std::uint8_t>(fields.pluginName.begin(), fields.pluginName.end()));
  out.u16(0);  // end of resource
  return out.take();
}

}  // namespace tolven::resources
