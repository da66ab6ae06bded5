// Elements for art the file did not have, and geometry written back into a
// user space of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/document/document.hpp"
#include "host/svg/path_data.hpp"

namespace host::svg_detail {

// "<path id=\"x\">" or "<path>", for messages.
std::string describeArt(const Art& art);

// The markup of art and its contents, placed in a user space that userSpace
// maps to document coordinates (before y is negated). Nested lines begin with
// indent plus two spaces. Throws SvgError naming the art for numbers that
// cannot be written.
std::string newElement(const Art& art, const Matrix& userSpace, std::string_view indent);
// The same, appended to out.
void appendNewElement(std::string& out, const Art& art, const Matrix& userSpace,
                      std::string_view indent);

// A path's segments in that user space. Throws SyntaxError.
PathData fileGeometry(const Art& path, const Matrix& userSpace);
// The paint as a style attribute, complete so that neither inheritance nor a
// style sheet's ordinary rules change it, widths in that user space.
std::string paintStyleText(const PaintStyle& style, const Matrix& userSpace);

void reverseData(PathData& path);
// A points attribute with its pairs in the opposite order, numbers as written.
std::string reversedPoints(std::string_view points);

}  // namespace host::svg_detail
