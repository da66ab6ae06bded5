// Pictures as PNG files, to embed in snapshots.
#pragma once

#include <string>
#include <string_view>

#include "host/windows/window.hpp"

namespace host::windows {

// An 8-bit RGB PNG of the image (no filtering, zlib's compression).
std::string encodePng(const Image& image);
std::string base64(std::string_view bytes);

}  // namespace host::windows
