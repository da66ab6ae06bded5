// Reading and writing the host's documents as SVG files.
#pragma once

#include <stdexcept>
#include <string>

#include "host/document/document.hpp"

namespace host {

// A file that cannot be read or written. The message names the file, the
// element (tag and id, or its line) and what is wrong.
class SvgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Document readSvg(const std::string& path);
Document readSvgText(const std::string& text, const std::string& nameForMessages);

// Replaces the file whole: a failed write leaves what was there untouched.
void writeSvg(const Document& document, const std::string& path);
std::string svgText(const Document& document);

}  // namespace host
