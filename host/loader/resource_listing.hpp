// Human-readable listing and raw dumps of a library's resources.
#pragma once

#include <ostream>
#include <string>

namespace host {

// Lists every resource of the library file (type, id, language, size),
// decoding the property list and the version resource. Throws LoadError.
void listResources(const std::string& path, std::ostream& out);

// Writes the bytes of the first resource of that type and id. Throws
// LoadError when the file has none.
void dumpResource(const std::string& path, const std::string& type, std::uint32_t id,
                  std::ostream& out);

}  // namespace host
