// Finding one section of an ELF64 file without loading it.
#pragma once

#include <string>

#include "host/loader/bytes.hpp"

namespace host {

struct ElfSection {
  bool found = false;
  Bytes bytes;  // a view into the file's bytes
};

// The section called name inside file, a whole ELF64 little-endian image;
// found is false when the file has no such section. Throws LoadError
// describing the fault when the file is no sound ELF64 image.
ElfSection findElfSection(Bytes file, const std::string& name);

}  // namespace host
