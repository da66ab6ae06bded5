/*
 * Builds a VS_VERSIONINFO resource in memory with a small writer and checks what parseVersionInfo
 * reads back: the fixed file info, the string tables with their UTF-16 values turned into UTF-8,
 * and the translation pairs. It also checks that the parser refuses a truncated buffer, a bad
 * signature and a wrong root key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/loader/version_info.hpp"

namespace {

// Writes VS_VERSIONINFO blocks the way resource compilers do.
class Writer {
 public:
  // Output is little-endian, and every block begins on a four-byte boundary.
  std::vector<std::uint8_t> bytes;

  // Starts a block; returns its offset for end().
  std::size_t begin(const std::u16string& key, std::uint16_t valueLength, std::uint16_t type) {
    // Aligning before taking the offset puts the block's own header on a boundary.
    align();
    const std::size_t at = bytes.size();
    // A zero placeholder for the length, which end patches once the children are written.
    u16(0);
    u16(valueLength);
    u16(type);
    text(key);
    align();
    return at;
  }
  void end(std::size_t at) {
    // The length covers the header, key, value and all children written since begin, and goes into
    // the first two bytes low byte first.
    const std::size_t length = bytes.size() - at;
    bytes[at] = static_cast<std::uint8_t>(length);
    bytes[at + 1] = static_cast<std::uint8_t>(length >> 8);
  }
  void u16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
  }
  void text(const std::u16string& t) {
    for (char16_t c : t) u16(c);
    u16(0);
  }
  void align() {
    while (bytes.size() % 4) bytes.push_back(0);
  }
  void string(const std::u16string& key, const std::u16string& value) {
    // The value length counts UTF-16 units including the terminator, and type 1 marks text.
    const auto at = begin(key, static_cast<std::uint16_t>(value.size() + 1), 1);
    text(value);
    end(at);
  }
};

std::vector<std::uint8_t> sampleVersion() {
  Writer w;
  const auto root = w.begin(u"VS_VERSION_INFO", 52, 0);
  for (std::uint32_t v : {0xFEEF04BDu, 0x10000u, 0x10002u, 0x30004u, 0x10000u, 0x0u, 0x3Fu, 0u,
                          0x40004u, 2u, 0u, 0u, 0u})
    w.u32(v);
  const auto info = w.begin(u"StringFileInfo", 0, 1);
  const auto table = w.begin(u"040904b0", 0, 1);
  w.string(u"FileDescription", u"Adobe Illustrator CC 2013 Plug-in");
  // The å takes one UTF-16 unit and the character above U+FFFF a surrogate pair; the test expects
  // them back as two and four UTF-8 bytes.
  w.string(u"ProductName", u"Tolvenr\u00e5de \U0001F3F9");
  // An empty value still has its terminator, value length 1, and must come back as "".
  w.string(u"Empty", u"");
  w.end(table);
  w.end(info);
  const auto var = w.begin(u"VarFileInfo", 0, 1);
  const auto translation = w.begin(u"Translation", 4, 0);
  w.u16(0x0409);
  w.u16(1200);
  w.end(translation);
  w.end(var);
  w.end(root);
  return w.bytes;
}

TEST(VersionInfo, ReadsFixedVersionsStringsAndTranslations) {
  const auto info = host::parseVersionInfo(sampleVersion());
  ASSERT_TRUE(info.fixed.has_value());
  EXPECT_EQ(host::versionText(info.fixed->fileVersion), "1.2.3.4");
  EXPECT_EQ(host::versionText(info.fixed->productVersion), "1.0.0.0");
  EXPECT_EQ(info.fixed->fileType, 2u);
  ASSERT_EQ(info.tables.size(), 1u);
  EXPECT_EQ(info.tables[0].key, "040904b0");
  ASSERT_EQ(info.tables[0].strings.size(), 3u);
  EXPECT_EQ(info.tables[0].strings[0].first, "FileDescription");
  EXPECT_EQ(info.tables[0].strings[0].second, "Adobe Illustrator CC 2013 Plug-in");
  EXPECT_EQ(info.tables[0].strings[1].second,
            "Tolvenr\xC3\xA5"
            "de \xF0\x9F\x8F\xB9");
  EXPECT_EQ(info.tables[0].strings[2].second, "");
  ASSERT_EQ(info.translations.size(), 1u);
  EXPECT_EQ(info.translations[0].first, 0x0409);
  EXPECT_EQ(info.translations[0].second, 1200);
}

TEST(VersionInfo, RefusesBrokenBlocks) {
  auto bytes = sampleVersion();
  auto cut = bytes;
  cut.resize(bytes.size() - 10);  // the root block's length now runs past the end
  EXPECT_THROW(host::parseVersionInfo(cut), host::LoadError);

  auto signature = bytes;
  signature[40] ^= 0xFF;  // first byte of the fixed info after "VS_VERSION_INFO" and padding
  EXPECT_THROW(host::parseVersionInfo(signature), host::LoadError);

  auto key = bytes;
  // Offset 6 is the first key character, after the three 16-bit header fields, so the root key no
  // longer reads VS_VERSION_INFO.
  key[6] = 'X';
  EXPECT_THROW(host::parseVersionInfo(key), host::LoadError);
}

}  // namespace
