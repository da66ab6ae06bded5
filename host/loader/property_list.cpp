/*
 * Decodes the little-endian property list resource into vendor, key, id and data records, and
 * checks the Adobe records the host requires. parsePropertyList reads a 10-byte header (reserved
 * word, version, count) and then count records, each a 16-byte head followed by data padded to
 * four bytes. checkPluginProperties looks up kind, ivrs, wx86 and pinm by first match and
 * validates each one. describePropertyValue renders any record for listings.
 */
#include "host/loader/property_list.hpp"

#include <algorithm>

namespace host {
namespace {

constexpr char kAdobe[] = "ADBE";

// Stops at the first zero byte, or takes all the data when there is none.
std::string textUpToZero(const std::vector<std::uint8_t>& data) {
  const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
  return std::string(data.begin(), end);
}

// Rejects control characters below 0x20 and DEL; bytes of 0x80 and above pass, so UTF-8 text is
// accepted.
bool printable(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; });
}

// Returns the first matching record, so a later record with the same key is ignored.
const Property* findAdobe(const PropertyList& list, const std::string& key) {
  for (const auto& p : list.properties)
    if (p.vendor == kAdobe && p.key == key) return &p;
  return nullptr;
}

// Reads the first four data bytes little-endian; every caller checks first that the size is
// exactly 4.
std::uint32_t dataWord(const Property& p) {
  return le32(p.data, 0);
}

}  // namespace

// The high byte comes first: 0x53504541 gives "SPEA".
std::string fourCharCode(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

PropertyList parsePropertyList(Bytes bytes) {
  // The header is 10 bytes: reserved word at 0, version at 2, count at 6.
  requireRange(bytes, 0, 10, "property list");
  PropertyList list;
  list.reserved = le16(bytes, 0);
  list.version = le32(bytes, 2);
  if (list.reserved != 1)
    throw LoadError("property list starts with " + std::to_string(list.reserved) + " instead of 1");
  if (list.version != 0)
    throw LoadError("property list version " + std::to_string(list.version) +
                    " is not supported (expected 0)");
  const std::uint32_t count = le32(bytes, 6);
  std::uint64_t at = 10;
  // count comes from the file; each record is range-checked before it is read, so an oversized
  // count fails at the first missing record.
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string what =
        "property list (property " + std::to_string(i + 1) + " of " + std::to_string(count) + ")";
    requireRange(bytes, at, 16, what);
    Property p;
    p.vendor = fourCharCode(le32(bytes, at));
    p.key = fourCharCode(le32(bytes, at + 4));
    p.id = le32(bytes, at + 8);
    const std::uint64_t length = le32(bytes, at + 12);
    // Rounds up to a multiple of four: a length of 5 gives 8, and 8 stays 8. length is 64-bit, so
    // the addition cannot wrap.
    const std::uint64_t padded = (length + 3) & ~std::uint64_t{3};
    // The padding must lie inside the buffer, although only length bytes are copied and the next
    // record starts after the padding.
    requireRange(bytes, at + 16, padded, what);
    p.data.assign(bytes.begin() + at + 16, bytes.begin() + at + 16 + length);
    list.properties.push_back(std::move(p));
    at += 16 + padded;
  }
  return list;
}

PluginProperties checkPluginProperties(const PropertyList& list) {
  PluginProperties out;

  const Property* kind = findAdobe(list, "kind");
  if (!kind) throw LoadError("property list has no plug-in kind (\"kind\")");
  // The size check comes before dataWord, which reads exactly four bytes.
  if (kind->data.size() != 4) throw LoadError("property list's plug-in kind is not 4 bytes");
  out.kind = fourCharCode(dataWord(*kind));
  if (out.kind != "SPEA")
    throw LoadError("property list gives plug-in kind \"" + out.kind + "\" (expected \"SPEA\")");

  const Property* version = findAdobe(list, "ivrs");
  if (!version) throw LoadError("property list has no interface version (\"ivrs\")");
  if (version->data.size() != 4)
    throw LoadError("property list's interface version is not 4 bytes");
  out.interfaceVersion = dataWord(*version);
  if (out.interfaceVersion != 2)
    throw LoadError("property list gives interface version " +
                    std::to_string(out.interfaceVersion) + " (expected 2)");

  const Property* entry = findAdobe(list, "wx86");
  if (!entry) throw LoadError("property list has no entry-point name (\"wx86\")");
  // The name ends at the first zero; any bytes after it are ignored.
  out.entryName = textUpToZero(entry->data);
  if (out.entryName.empty() || !printable(out.entryName))
    throw LoadError("property list's entry-point name (\"wx86\") is empty or unreadable");

  const Property* name = findAdobe(list, "pinm");
  if (!name) throw LoadError("property list has no plug-in name (\"pinm\")");
  out.name = textUpToZero(name->data);
  if (out.name.empty() || !printable(out.name))
    throw LoadError("property list's plug-in name (\"pinm\") is empty or unreadable");
  return out;
}

// Known Adobe keys get readable forms. Everything else, including kind or ivrs records of the
// wrong size, is printed as its length and hex bytes: data 01 ab gives "2 bytes: 01ab".
std::string describePropertyValue(const Property& p) {
  if (p.vendor == kAdobe && p.data.size() == 4 && p.key == "kind")
    return "\"" + fourCharCode(dataWord(p)) + "\"";
  if (p.vendor == kAdobe && p.data.size() == 4 && p.key == "ivrs")
    return std::to_string(dataWord(p));
  if (p.vendor == kAdobe && (p.key == "wx86" || p.key == "pinm"))
    return "\"" + textUpToZero(p.data) + "\"";
  std::string hex;
  static constexpr char digits[] = "0123456789abcdef";
  for (std::uint8_t b : p.data) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return std::to_string(p.data.size()) + " bytes" + (hex.empty() ? "" : ": " + hex);
}

}  // namespace host
