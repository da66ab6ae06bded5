/*
 * Finds a named section in a 64-bit little-endian ELF image and returns its bytes as a view into
 * the file. It checks the identification bytes, resolves extended counts from section 0, then
 * scans every header by name. Every read is range-checked first and throws LoadError outside the
 * file.
 */
#include "host/loader/elf_sections.hpp"

#include <elf.h>

#include <cstring>

namespace host {
namespace {

template <class T>
T readStruct(Bytes file, std::uint64_t offset, const std::string& what) {
  requireRange(file, offset, sizeof(T), what);
  T value;
  // Copies into a local, since the offset need not suit the struct's alignment.
  std::memcpy(&value, file.data() + offset, sizeof(T));
  return value;
}

}  // namespace

ElfSection findElfSection(Bytes file, const std::string& name) {
  if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
    throw LoadError("not an ELF file");
  if (file[EI_CLASS] != ELFCLASS64) throw LoadError("not a 64-bit ELF file");
  if (file[EI_DATA] != ELFDATA2LSB) throw LoadError("not a little-endian ELF file");
  const auto header = readStruct<Elf64_Ehdr>(file, 0, "ELF header");
  if (header.e_shoff == 0) throw LoadError("ELF file has no section headers");
  if (header.e_shentsize != sizeof(Elf64_Shdr))
    throw LoadError("ELF section header size is " + std::to_string(header.e_shentsize));

  // Very large section counts live in the first section header.
  const auto first = readStruct<Elf64_Shdr>(file, header.e_shoff, "ELF section header table");
  // A zero e_shnum or an e_shstrndx of SHN_XINDEX means the real value sits in section 0's sh_size
  // or sh_link.
  std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
  std::uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
  // Bounding count first keeps the multiplication below from overflowing.
  if (count > file.size() / sizeof(Elf64_Shdr))
    throw LoadError("ELF section header table is truncated");
  requireRange(file, header.e_shoff, count * sizeof(Elf64_Shdr), "ELF section header table");
  if (namesIndex == SHN_UNDEF || namesIndex >= count)
    throw LoadError("ELF file has no section name table");

  auto sectionAt = [&](std::uint64_t index) {
    return readStruct<Elf64_Shdr>(file, header.e_shoff + index * sizeof(Elf64_Shdr),
                                  "ELF section header table");
  };
  const auto names = sectionAt(namesIndex);
  // SHT_NOBITS sections occupy no bytes in the file.
  if (names.sh_type == SHT_NOBITS) throw LoadError("ELF section name table has no content");
  requireRange(file, names.sh_offset, names.sh_size, "ELF section name table");
  const Bytes nameTable = file.subspan(names.sh_offset, names.sh_size);

  for (std::uint64_t i = 0; i < count; ++i) {
    const auto section = sectionAt(i);
    if (section.sh_name >= nameTable.size()) throw LoadError("ELF section name out of range");
    const auto* start = reinterpret_cast<const char*>(nameTable.data()) + section.sh_name;
    const auto room = nameTable.size() - section.sh_name;
    // A name running to the table's end without a terminator is refused instead of being read
    // past.
    const auto length = strnlen(start, room);
    if (length == room) throw LoadError("ELF section name is not terminated");
    if (std::string_view(start, length) != name) continue;
    // Found, but it has no bytes in the file.
    if (section.sh_type == SHT_NOBITS) return {true, Bytes{}};
    requireRange(file, section.sh_offset, section.sh_size, "ELF section \"" + name + "\"");
    return {true, file.subspan(section.sh_offset, section.sh_size)};
  }
  return {};
}

}  // namespace host
