// Replacing a file so that readers see either the old or the new content.
#pragma once

#include <string>
#include <string_view>

namespace host::svg_detail {

// Writes a temporary file beside path, flushes it to disk and renames it over
// path. Throws SvgError naming path; on failure path is untouched and the
// temporary file is gone.
void replaceFile(const std::string& path, std::string_view content);

}  // namespace host::svg_detail
