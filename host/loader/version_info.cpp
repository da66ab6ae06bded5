/*
 * Decodes a VS_VERSIONINFO resource into fixed version numbers, string tables and translations.
 * parseBlock turns the bytes into a tree of blocks. Each block has a 16-bit length, a value
 * length, a type, a UTF-16 key, a value, and child blocks aligned to four bytes. parseVersionInfo
 * then walks the tree by key: the fixed info from the root value, strings from StringFileInfo, and
 * language and code-page pairs from VarFileInfo.
 */
#include "host/loader/version_info.hpp"

#include "host/base/utf8.hpp"

#include <cstddef>

namespace host {
namespace {

constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;
// parseFixed reads nothing past offset 44, so a value of at least this size holds every field it
// reads.
constexpr std::size_t kFixedSize = 52;

struct Block {
  std::string key;
  std::uint16_t type = 0;  // 1 text, 0 binary
  std::size_t valueAt = 0;
  std::size_t valueBytes = 0;
  std::size_t end = 0;
  std::vector<Block> children;
};

// Rounds up to a multiple of four: 13 gives 16, and 16 stays 16.
std::size_t align4(std::size_t at) {
  return (at + 3) & ~std::size_t{3};
}

void appendUtf8(std::string& out, std::uint32_t c) {
  out += encodeUtf8(static_cast<char32_t>(c));
}

// Reads UTF-16LE from at up to a zero unit or limit; *next is just past the
// zero (or limit).
std::string readUtf16(Bytes b, std::size_t at, std::size_t limit, std::size_t* next) {
  std::string out;
  // Only whole 16-bit units before limit are read; an odd trailing byte is dropped.
  while (at + 2 <= limit) {
    std::uint32_t unit = le16(b, at);
    at += 2;
    if (unit == 0) break;
    // Joins a surrogate pair: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    if (unit >= 0xD800 && unit < 0xDC00 && at + 2 <= limit) {
      const std::uint32_t low = le16(b, at);
      if (low >= 0xDC00 && low < 0xE000) {
        at += 2;
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        continue;
      }
    }
    // A lone surrogate becomes U+FFFD; a high surrogate's following unit is not consumed, so it is
    // read on the next pass.
    if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;
    appendUtf8(out, unit);
  }
  if (next) *next = at;
  return out;
}

Block parseBlock(Bytes b, std::size_t at, std::size_t limit, int depth) {
  // Allows depths 0 to 8, so a block tree of at most nine levels is accepted.
  if (depth > 8) throw LoadError("version resource nests too deeply");
  if (at + 6 > limit) throw LoadError("version resource is truncated");
  const std::size_t length = le16(b, at);
  // The length covers the whole block, its 6-byte header included, so anything under 6 cannot hold
  // even the header.
  if (length < 6 || at + length > limit)
    throw LoadError("version resource block at offset " + std::to_string(at) + " has a bad length");
  Block block;
  const std::uint16_t valueLength = le16(b, at + 2);
  block.type = le16(b, at + 4);
  block.end = at + length;
  std::size_t afterKey = 0;
  block.key = readUtf16(b, at + 6, block.end, &afterKey);
  block.valueAt = align4(afterKey);
  // Text values count 16-bit units and binary values count bytes: a text value length of 5 covers
  // 10 bytes.
  block.valueBytes = block.type == 1 ? valueLength * std::size_t{2} : valueLength;
  // A key that runs to the block's end leaves an empty value instead of a start past the end.
  if (block.valueAt > block.end) block.valueAt = block.end;
  if (block.valueBytes > block.end - block.valueAt) {
    if (block.type != 1)
      throw LoadError("version resource value of \"" + block.key + "\" is truncated");
    block.valueBytes = block.end - block.valueAt;  // texts are read up to their zero anyway
  }
  // Children start after the aligned value; the loop stops when fewer than 6 bytes remain, so
  // trailing padding is skipped.
  for (std::size_t child = align4(block.valueAt + block.valueBytes); child + 6 <= block.end;) {
    block.children.push_back(parseBlock(b, child, block.end, depth + 1));
    child = align4(block.children.back().end);
  }
  return block;
}

FixedFileInfo parseFixed(Bytes b, std::size_t at) {
  if (le32(b, at) != kFixedSignature)
    throw LoadError("version resource's fixed file info has a wrong signature");
  // Each version is two 32-bit words, the more significant first: 0x00010002 and 0x00030004 give
  // 1.2.3.4.
  auto split = [&](std::size_t ms, std::size_t ls) {
    const std::uint32_t hi = le32(b, at + ms), lo = le32(b, at + ls);
    return std::array<std::uint16_t, 4>{
        static_cast<std::uint16_t>(hi >> 16), static_cast<std::uint16_t>(hi),
        static_cast<std::uint16_t>(lo >> 16), static_cast<std::uint16_t>(lo)};
  };
  FixedFileInfo f;
  f.fileVersion = split(8, 12);
  f.productVersion = split(16, 20);
  f.fileFlags = le32(b, at + 28);
  f.fileOs = le32(b, at + 32);
  f.fileType = le32(b, at + 36);
  f.fileSubtype = le32(b, at + 40);
  return f;
}

}  // namespace

VersionInfo parseVersionInfo(Bytes bytes) {
  // The root is bounded by the whole buffer, and its children are bounded by the root's own
  // length.
  const Block root = parseBlock(bytes, 0, bytes.size(), 0);
  if (root.key != "VS_VERSION_INFO")
    throw LoadError("version resource starts with \"" + root.key +
                    "\" instead of \"VS_VERSION_INFO\"");
  VersionInfo info;
  if (root.valueBytes != 0) {
    // Checked before parseFixed, which reads up to offset 44 of the value without its own range
    // check.
    if (root.valueBytes < kFixedSize)
      throw LoadError("version resource's fixed file info is truncated");
    info.fixed = parseFixed(bytes, root.valueAt);
  }
  for (const Block& section : root.children) {
    if (section.key == "StringFileInfo") {
      for (const Block& table : section.children) {
        VersionStringTable t{table.key, {}};
        for (const Block& entry : table.children)
          t.strings.emplace_back(entry.key, readUtf16(bytes, entry.valueAt, entry.end, nullptr));
        info.tables.push_back(std::move(t));
      }
    } else if (section.key == "VarFileInfo") {
      for (const Block& var : section.children) {
        if (var.key != "Translation") continue;
        // Each translation is four bytes, a 16-bit language then a 16-bit code page; a trailing
        // partial pair is ignored.
        for (std::size_t at = var.valueAt; at + 4 <= var.valueAt + var.valueBytes; at += 4)
          info.translations.emplace_back(le16(bytes, at), le16(bytes, at + 2));
      }
    }
  }
  return info;
}

std::string versionText(const std::array<std::uint16_t, 4>& v) {
  return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
         std::to_string(v[3]);
}

}  // namespace host
