// Small SVG documents for the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/svg/svg.hpp"

namespace host::test {

inline std::string svgWith(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + body + "\n</svg>\n";
}

// The first art of the first layer, which the test expects to be there.
inline const Art& firstArt(const Document& document) {
  EXPECT_FALSE(document.layers.empty());
  EXPECT_FALSE(document.layers.front()->children.empty());
  return document.layers.front()->children.front();
}

inline Document readBody(const std::string& body) {
  return readSvgText(svgWith(body), "test.svg");
}

}  // namespace host::test
