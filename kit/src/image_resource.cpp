/*
 * Finds the resource of type "PNGI" with the given id among the plug-in's resources and decodes it
 * as an RGB PNG. If either step fails, it writes the reason to the debugger output.
 */
#include "image_resource.hpp"

#include <string>

#include "diagnostics.hpp"
#include "png_decoder.hpp"
#include "resource_section.hpp"

namespace hdi::core::internal {
namespace {

constexpr char kPngResourceType[] = "PNGI";

}  // namespace

RgbImage loadPngResource(std::int16_t id) {
  // This is the prefix of every failure message, for example "Image resource PNGI 12: ".
  const std::string name =
      std::string("Image resource ") + kPngResourceType + " " + std::to_string(id) + ": ";
  // The signed id is cast to the unsigned type that findResource takes, so an id of -1 is looked
  // up as 65535.
  const auto file = findResource(kPngResourceType, static_cast<std::uint16_t>(id));
  if (!file) {
    debugOutput(name + "not in the plug-in's resources\n");
    return {};
  }
  std::string error;
  RgbImage image = decodeRgbPng(*file, error);
  // When decoding fails, error holds the decoder's reason, and the empty image is returned as it
  // is.
  if (image.isEmpty()) {
    debugOutput(name + error + "\n");
  }
  return image;
}

}  // namespace hdi::core::internal
