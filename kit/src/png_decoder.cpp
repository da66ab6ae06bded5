#include "png_decoder.hpp"

#include <png.h>

#include <cstring>

namespace hdi::core::internal {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk: length, type and the 13 bytes of IHDR.
constexpr std::size_t kHeaderEnd = 8 + 8 + 13;
constexpr int kColourTypeRgb = 2;
// Far beyond any dialog picture; keeps a bad header from asking for gigabytes.
constexpr std::uint64_t kMostBytes = 64u << 20;

std::uint32_t readBigEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

// The header's promise, checked before libpng converts anything: libpng would turn any PNG into
// RGB, while only plain 8-bit RGB is accepted.
bool headerIsPlainRgb(std::span<const std::uint8_t> file, std::string& error) {
  if (file.size() < kHeaderEnd || std::memcmp(file.data(), kSignature, 8) != 0 ||
      std::memcmp(file.data() + 12, "IHDR", 4) != 0) {
    error = "not a PNG file";
    return false;
  }
  const std::uint8_t* header = file.data() + 16;
  const int bitDepth = header[8];
  const int colourType = header[9];
  const int interlace = header[12];
  if (bitDepth != 8) {
    error = std::to_string(bitDepth) + "-bit samples";
  } else if (colourType != kColourTypeRgb) {
    error =
        (colourType & 4) != 0 ? "an alpha channel" : "colour type " + std::to_string(colourType);
  } else if (interlace != 0) {
    error = "interlaced rows";
  } else if (static_cast<std::uint64_t>(readBigEndian(header)) * readBigEndian(header + 4) * 3 >
             kMostBytes) {
    error = "more pixels than a dialog can show";
  } else {
    return true;
  }
  error = "the PNG has " + error + "; only 8-bit RGB without alpha, not interlaced, is shown";
  return false;
}

// Frees what libpng holds for the image, whichever way decoding ends.
struct ImageReader {
  ImageReader() { image.version = PNG_IMAGE_VERSION; }
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;
  ~ImageReader() { png_image_free(&image); }

  png_image image{};
};

}  // namespace

RgbImage decodeRgbPng(std::span<const std::uint8_t> file, std::string& error) {
  if (!headerIsPlainRgb(file, error)) {
    return {};
  }
  ImageReader reader;
  png_image& image = reader.image;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
    error = std::string("the PNG cannot be read: ") + image.message;
    return {};
  }
  // A transparency chunk gives an RGB file alpha all the same.
  if ((image.format & PNG_FORMAT_FLAG_ALPHA) != 0) {
    error = "the PNG has transparency; only 8-bit RGB without alpha, not interlaced, is shown";
    return {};
  }
  RgbImage result;
  result.width = static_cast<int32_t>(image.width);
  result.height = static_cast<int32_t>(image.height);
  image.format = PNG_FORMAT_RGB;
  result.pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr) == 0) {
    error = std::string("the PNG cannot be read: ") + image.message;
    return {};
  }
  return result;
}

}  // namespace hdi::core::internal
