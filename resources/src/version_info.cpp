/*
 * Builds the version resource as nested blocks: the root holds the fixed version part, then a
 * string table of the given key-value pairs and a translation entry. block writes each header,
 * runs its value and child writers, and patches its own length afterwards, so children nest by
 * calling block inside the writer lambdas. Keys and text values pass through utf16 first.
 */
#include "resources/version_info.hpp"

#include <cstdio>
#include <stdexcept>

#include "resources/byte_writer.hpp"
#include "support/maker.hpp"

namespace tolven::resources {
namespace {

constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedStructVersion = 0x00010000;
constexpr std::uint32_t kFileFlagsMask = 0x3F;
constexpr std::uint32_t kOsNtWindows32 = 0x00040004;
constexpr std::uint32_t kFileTypeDll = 2;
constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

// Decodes UTF-8 one sequence at a time: the lead byte gives the length and its payload bits, and
// each continuation byte adds six more.
std::u16string utf16(const std::string& utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = 0;
    std::size_t len = 0;
    if (c < 0x80) {
      cp = c, len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1Fu, len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0Fu, len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07u, len = 4;
    } else {
      throw std::invalid_argument("version text is not UTF-8");
    }
    if (i + len > utf8.size()) throw std::invalid_argument("version text is not UTF-8");
    for (std::size_t k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) throw std::invalid_argument("version text is not UTF-8");
      cp = cp << 6 | (cc & 0x3Fu);
    }
    // Code points above the 16-bit range become a surrogate pair; for U+1F600, 0xF600 gives 0xD83D
    // then 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

// Each text ends with a zero unit, which the value lengths below count.
void text(ByteWriter& out, const std::u16string& s) {
  for (char16_t c : s) out.u16(static_cast<std::uint16_t>(c));
  out.u16(0);
}

// One block: length, value length, type, key, padding, value, padding, children.
// The length counts everything from the block's start to the end of its last child.
template <class WriteValue, class WriteChildren>
void block(ByteWriter& out, const std::string& key, std::uint16_t valueLength, std::uint16_t type,
           WriteValue writeValue, WriteChildren writeChildren) {
  // Every block starts on a four-byte boundary; that padding lies before the block and is not part
  // of its length.
  out.alignTo(4);
  std::size_t start = out.size();
  // Placeholder length, patched once the children are written.
  out.u16(0);
  out.u16(valueLength);
  out.u16(type);
  text(out, utf16(key));
  out.alignTo(4);
  writeValue(out);
  writeChildren(out);
  out.patchU16(start, static_cast<std::uint16_t>(out.size() - start));
}

void nothing(ByteWriter&) {}

}  // namespace

// Only the strings are set; version, language and code page keep their defaults.
VersionFields pluginVersionFields() {
  VersionFields f;
  f.strings = {
      {"CompanyName", kz::maker::kMakerName},
      {"FileDescription", "Adobe Illustrator CC 2013 Plug-in"},
      {"FileVersion", "1.0.0"},
      {"InternalName", kz::maker::kProductName},
      {"LegalCopyright", kz::maker::kCopyrightNotice},
      {"Copyright", kz::maker::kCopyrightNotice},
      {"OriginalFilename", kz::maker::kLibraryFile},
      {"ProductName", kz::maker::kProductName},
      {"ProductVersion", "1.0.0"},
  };
  return f;
}

std::vector<std::uint8_t> versionInfo(const VersionFields& f) {
  ByteWriter out;
  // Each half packs two version parts; {1, 0, 0, 0} gives 0x00010000 and 0.
  const std::uint32_t ms = static_cast<std::uint32_t>(f.version[0]) << 16 | f.version[1];
  const std::uint32_t ls = static_cast<std::uint32_t>(f.version[2]) << 16 | f.version[3];
  char tableKey[9];
  // With the defaults 0x0409 and 1200 the key is "040904b0"; eight hex digits and the terminator
  // fill the nine chars.
  std::snprintf(tableKey, sizeof tableKey, "%04x%04x", f.language, f.codePage);

  // 52 is the thirteen 32-bit words the value writer emits.
  block(
      out, "VS_VERSION_INFO", 52, kBinary,
      [&](ByteWriter& o) {
        o.u32(kFixedSignature);
        o.u32(kFixedStructVersion);
        o.u32(ms);  // file version
        o.u32(ls);
        o.u32(ms);  // product version
        o.u32(ls);
        o.u32(kFileFlagsMask);
        o.u32(0);  // flags
        o.u32(kOsNtWindows32);
        o.u32(kFileTypeDll);
        o.u32(0);  // subtype
        o.u32(0);  // date
        o.u32(0);
      },
      [&](ByteWriter& o) {
        block(o, "StringFileInfo", 0, kText, nothing, [&](ByteWriter& o2) {
          block(o2, tableKey, 0, kText, nothing, [&](ByteWriter& o3) {
            for (const auto& [key, value] : f.strings) {
              std::u16string v = utf16(value);
              // Text value lengths count UTF-16 units including the terminator, not bytes.
              block(
                  o3, key, static_cast<std::uint16_t>(v.size() + 1), kText,
                  [&](ByteWriter& o4) { text(o4, v); }, nothing);
            }
          });
        });
        block(o, "VarFileInfo", 0, kText, nothing, [&](ByteWriter& o2) {
          block(
              o2, "Translation", 4, kBinary,
              [&](ByteWriter& o3) {
                o3.u16(f.language);
                o3.u16(f.codePage);
              },
              nothing);
        });
      });
  return out.take();
}

}  // namespace tolven::resources
