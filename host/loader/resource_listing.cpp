/*
 * Produces a text listing and raw dumps of a library's resources. listResources reads the table
 * once and prints a line for each entry. Where type and id match, it also decodes the property
 * list or version resource under that line. Decoding failures are printed inline and the listing
 * goes on, while a failure to read the table itself propagates to the caller.
 */
#include "host/loader/resource_listing.hpp"

#include <cstdint>

#include "host/loader/property_list.hpp"
#include "host/loader/resource_table.hpp"
#include "host/loader/version_info.hpp"

namespace host {
namespace {

// File types other than 1 and 2 are named "other".
const char* fileTypeName(std::uint32_t type) {
  switch (type) {
    case 1:
      return "application";
    case 2:
      return "library";
    default:
      return "other";
  }
}

void listPropertyList(const Resource& r, std::ostream& out) {
  // Only LoadError is caught, so one bad property list does not stop the listing of the remaining
  // resources.
  try {
    const PropertyList list = parsePropertyList(r.bytes);
    out << "    property list version " << list.version << ", " << list.properties.size()
        << " properties\n";
    for (const auto& p : list.properties)
      out << "      " << p.vendor << " " << p.key << " id " << p.id << ": "
          << describePropertyValue(p) << "\n";
  } catch (const LoadError& e) {
    out << "    cannot decode: " << e.what() << "\n";
  }
}

void listVersion(const Resource& r, std::ostream& out) {
  try {
    const VersionInfo info = parseVersionInfo(r.bytes);
    // The fixed part is optional; when it is absent, only strings and translations are printed.
    if (info.fixed)
      out << "    file version " << versionText(info.fixed->fileVersion) << ", product version "
          << versionText(info.fixed->productVersion) << ", file type " << info.fixed->fileType
          << " (" << fileTypeName(info.fixed->fileType) << ")\n";
    for (const auto& table : info.tables) {
      out << "    strings " << table.key << ":\n";
      for (const auto& [key, value] : table.strings)
        out << "      " << key << " = \"" << value << "\"\n";
    }
    for (const auto& [language, codePage] : info.translations)
      out << "    translation: language " << language << ", code page " << codePage << "\n";
  } catch (const LoadError& e) {
    out << "    cannot decode: " << e.what() << "\n";
  }
}

}  // namespace

void listResources(const std::string& path, std::ostream& out) {
  const auto resources = readResources(path);
  out << path << ": " << resources.size() << (resources.size() == 1 ? " resource" : " resources")
      << "\n";
  for (const auto& r : resources) {
    out << "  " << r.type << " " << r.id << " language " << r.language << ", " << r.bytes.size()
        << " bytes\n";
    // Matches on type and id in any language, unlike openPluginLibrary, which also requires the
    // language.
    if (r.type == kPropertyListType && r.id == kPropertyListId) listPropertyList(r, out);
    if (r.type == kVersionType && r.id == kVersionId) listVersion(r, out);
  }
}

void dumpResource(const std::string& path, const std::string& type, std::uint32_t id,
                  std::ostream& out) {
  const auto resources = readResources(path);
  const Resource* r = findResource(resources, type, id);
  // Only the first entry with that type and id is written, whatever its language.
  if (!r) throw LoadError(path + ": no resource \"" + type + "\" " + std::to_string(id));
  // Uses write rather than <<, so zero bytes inside the data do not cut the output short.
  out.write(reinterpret_cast<const char*>(r->bytes.data()),
            static_cast<std::streamsize>(r->bytes.size()));
}

}  // namespace host
