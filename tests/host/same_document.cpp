/*
 * Implements the comparison helpers. expectSameDocument checks size and viewBox, then passes each
 * layer to expectSameArt, which compares every field and recurses into children. The nested
 * SCOPED_TRACE labels then report the layer, art and child index of any difference.
 */
#include "same_document.hpp"

#include <gtest/gtest.h>

#include <string>

namespace host::test {

namespace {

std::string name(const Art& art) {
  return "art kind " + std::to_string(static_cast<int>(art.kind)) + " id \"" + art.id.str() + "\"";
}

void expectSameChildren(const Art& expected, const Art& actual) {
  // ASSERT ends this art's comparison when the counts differ, so the paired iterator never runs
  // past actual's end.
  ASSERT_EQ(expected.children.size(), actual.children.size());
  auto a = actual.children.begin();
  std::size_t i = 0;
  for (const Art& e : expected.children) {
    SCOPED_TRACE("child " + std::to_string(i++));
    EXPECT_EQ(a->parent, &actual);
    // Checks the links as well as the content: the art above must name this one as below it, and
    // the topmost must be the container's last.
    EXPECT_EQ(a->above() ? a->above()->below() : actual.children.last(), &*a);
    expectSameArt(e, *a);
    ++a;
  }
}

}  // namespace

void expectSameArt(const Art& expected, const Art& actual) {
  SCOPED_TRACE(name(expected));
  EXPECT_EQ(expected.kind, actual.kind);
  EXPECT_EQ(expected.id, actual.id);
  EXPECT_EQ(expected.attributes, actual.attributes);
  EXPECT_EQ(expected.segments, actual.segments);
  EXPECT_EQ(expected.closed, actual.closed);
  EXPECT_EQ(expected.style, actual.style);
  EXPECT_TRUE(expected.placement == actual.placement);
  expectSameChildren(expected, actual);
}

void expectSameDocument(const Document& expected, const Document& actual) {
  EXPECT_EQ(expected.width, actual.width);
  EXPECT_EQ(expected.height, actual.height);
  EXPECT_EQ(expected.viewBox, actual.viewBox);
  ASSERT_EQ(expected.layers.size(), actual.layers.size());
  for (std::size_t i = 0; i < expected.layers.size(); ++i) {
    SCOPED_TRACE("layer " + std::to_string(i));
    EXPECT_EQ(actual.layers[i]->parent, nullptr);
    expectSameArt(*expected.layers[i], *actual.layers[i]);
  }
}

}  // namespace host::test
