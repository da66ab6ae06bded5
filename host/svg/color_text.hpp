// Colours as SVG writes them: #rgb, #rrggbb, rgb(r,g,b) and a few names.
#pragma once

#include <string>
#include <string_view>

#include "host/document/document.hpp"

namespace host::svg_detail {

// An RGB colour; throws SyntaxError naming `property` for anything else.
Color parseColor(std::string_view text, std::string_view property);
// "#rrggbb"; gray is ink, so gray 1 is black.
std::string formatColor(const Color& color);

}  // namespace host::svg_detail
