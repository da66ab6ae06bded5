// The transform attribute: a list of matrix, translate, scale, rotate, skewX, skewY.
#pragma once

#include <string>
#include <string_view>

#include "host/document/document.hpp"

namespace host::svg_detail {

// The list as one matrix (the first item applied last). Throws SyntaxError.
Matrix parseTransform(std::string_view text);
// "matrix(a,b,c,d,e,f)", exact.
std::string formatMatrix(const Matrix& m);

bool isIdentity(const Matrix& m);

}  // namespace host::svg_detail
