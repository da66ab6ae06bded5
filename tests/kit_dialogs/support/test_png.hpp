/*
 * Builds complete PNG files as constexpr byte arrays. pngSize computes the exact length from a
 * PngSpec, and makePng fills a ByteBuilder of that size in order: signature, IHDR, optional tRNS,
 * one IDAT, then IEND. Each chunk's CRC covers its type and data, starting from the offset
 * remembered before the type was written.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// PNG files made at compile time: stored (uncompressed) deflate blocks, so that every byte,
// checksums included, is computed here and the files can sit in a resource section.
namespace dialogs_test {

struct PngSpec {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint8_t bitDepth = 8;
  std::uint8_t colourType = 2;  // 2 RGB, 6 RGBA
  std::uint8_t interlace = 0;
  bool transparency = false;  // a tRNS chunk naming one colour transparent
};

// The sample the pictures hold at (x, y) in channel c.
constexpr std::uint8_t sample(std::uint32_t x, std::uint32_t y, std::uint32_t c) {
  return static_cast<std::uint8_t>(40 * x + 90 * y + 30 * c + 1);
}

constexpr std::size_t channels(const PngSpec& s) {
  return s.colourType == 6 ? 4 : 3;
}

constexpr std::size_t rawSize(const PngSpec& s) {
  // One filter byte per row plus width × channels × bytes per sample; a 3×2 8-bit RGB image gives
  // 2 × (1 + 9) = 20.
  return s.height * (1 + s.width * channels(s) * (s.bitDepth / 8));
}

constexpr std::size_t pngSize(const PngSpec& s) {
  // Two zlib header bytes, five for the stored block header (final flag, LEN, NLEN), the raw data,
  // and four for Adler-32.
  const std::size_t zlib = 2 + 5 + rawSize(s) + 4;
  // Every chunk adds 12 bytes (length, type, CRC); IHDR carries 13 data bytes, tRNS 6, and IEND
  // none. For the 3×2 case: 8 + 25 + (12 + 31) + 12 = 88.
  return 8 + (12 + 13) + (s.transparency ? 12 + 6 : 0) + (12 + zlib) + 12;
}

template <std::size_t N>
class ByteBuilder {
 public:
  constexpr void u8(std::uint8_t v) { bytes_[size_++] = v; }
  constexpr void u32(std::uint32_t v) {
    // Most significant byte first, as PNG stores integers.
    for (int shift = 24; shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(v >> shift));
  }
  constexpr void text(const char* t) {
    while (*t != '\0') u8(static_cast<std::uint8_t>(*t++));
  }
  constexpr std::uint32_t crcFrom(std::size_t from) const {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = from; i < size_; ++i) {
      crc ^= bytes_[i];
      // Bitwise reflected CRC-32; the mask is all ones only when the low bit is set, so the
      // polynomial is applied just then.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
  }
  constexpr std::size_t size() const { return size_; }
  constexpr std::array<std::uint8_t, N> take() const { return bytes_; }

 private:
  std::array<std::uint8_t, N> bytes_{};
  std::size_t size_ = 0;
};

template <PngSpec S>
constexpr std::array<std::uint8_t, pngSize(S)> makePng() {
  ByteBuilder<pngSize(S)> out;
  constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (std::uint8_t b : kSignature) out.u8(b);

  out.u32(13);
  // The length is already written; the CRC starts here, at the type.
  std::size_t chunk = out.size();
  out.text("IHDR");
  out.u32(S.width);
  out.u32(S.height);
  out.u8(S.bitDepth);
  out.u8(S.colourType);
  // Compression and filter method 0.
  out.u8(0);
  out.u8(0);
  out.u8(S.interlace);
  out.u32(out.crcFrom(chunk));

  if (S.transparency) {
    out.u32(6);
    chunk = out.size();
    out.text("tRNS");
    for (std::uint32_t c = 0; c < 3; ++c) {
      out.u8(0);
      // For RGB, tRNS holds one 16-bit value per channel; a high byte of 0 and the sample of pixel
      // (0, 0) mark that colour transparent.
      out.u8(sample(0, 0, c));
    }
    out.u32(out.crcFrom(chunk));
  }

  constexpr std::size_t raw = rawSize(S);
  out.u32(static_cast<std::uint32_t>(2 + 5 + raw + 4));
  chunk = out.size();
  out.text("IDAT");
  out.u8(0x78);
  out.u8(0x01);
  out.u8(1);  // the last block, stored
  out.u8(raw & 0xff);
  // LEN is only 16 bits, so the raw data must stay below 65536 bytes.
  out.u8(raw >> 8);
  // NLEN is the ones' complement of LEN.
  out.u8(~raw & 0xff);
  out.u8((~raw >> 8) & 0xff);
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  const auto put = [&](std::uint8_t v) {
    out.u8(v);
    // Adler-32 runs over the uncompressed bytes only, modulo 65521.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  };
  for (std::uint32_t y = 0; y < S.height; ++y) {
    put(0);  // no filter
    for (std::uint32_t x = 0; x < S.width; ++x) {
      for (std::uint32_t c = 0; c < channels(S); ++c) {
        // A 16-bit sample repeats the same byte as its high and low halves.
        for (int i = 0; i < S.bitDepth / 8; ++i) put(sample(x, y, c));
      }
    }
  }
  // Adler-32 is stored with the b sum in the high half.
  out.u32(b << 16 | a);
  out.u32(out.crcFrom(chunk));

  out.u32(0);
  chunk = out.size();
  out.text("IEND");
  out.u32(out.crcFrom(chunk));
  return out.take();
}

}  // namespace dialogs_test
