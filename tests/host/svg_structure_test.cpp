/*
 * Checks how a read document is laid out: top-level groups marked data-layer become layers, loose
 * art on each side of them is gathered into other layers, paint order follows the file, a body
 * with nothing drawn still gets one layer, canvas sizes come out in user units while the written
 * text keeps the file's own, and a document read from disk keeps its path.
 */
#include <gtest/gtest.h>

#include <string>

#include "svg_test_support.hpp"

namespace host {
namespace {

using test::readBody;

TEST(Layers, TopLevelLayerGroupsBecomeLayersAndLooseArtKeepsItsPlace) {
  const Document doc =
      readBody(R"x(<path id="a" d="M0 0"/><g data-layer="Mid" id="L"><path id="b" d="M0 0"/></g>)x"
               R"x(<path id="c" d="M0 0"/><g id="plain"><path id="d" d="M0 0"/></g>)x");
  // Three layers: "a" before the data-layer group, the "Mid" group itself, then "c" and the plain
  // group after it, so loose art is split by where the layer group falls.
  ASSERT_EQ(doc.layers.size(), 3u);
  EXPECT_EQ(doc.layers[0]->children.size(), 1u);
  EXPECT_EQ(std::next(doc.layers[0]->children.begin(), 0)->id, "a");
  EXPECT_EQ(doc.layers[1]->id, "L");
  EXPECT_EQ(doc.layers[1]->kind, ArtKind::Layer);
  EXPECT_EQ(std::next(doc.layers[1]->children.begin(), 0)->parent, doc.layers[1].get());
  ASSERT_EQ(doc.layers[2]->children.size(), 2u);
  // A group without data-layer stays ordinary art of kind Group, here the second child of the
  // third layer.
  EXPECT_EQ(std::next(doc.layers[2]->children.begin(), 1)->kind, ArtKind::Group);
  EXPECT_EQ(doc.findById("d")->parent, doc.findById("plain"));
  // Paint order is file order.
  std::string order;
  for (const Art* art : doc.allArt()) order += art->id.str() + " ";
  EXPECT_EQ(order, "a b c plain d ");
}

TEST(Layers, AFileWithNothingDrawnStillHasALayer) {
  const Document doc = readBody("<defs/>");
  ASSERT_EQ(doc.layers.size(), 1u);
  EXPECT_TRUE(doc.layers[0]->children.empty());
  // The one layer made for the empty body is not written out; the text is just the body inside the
  // svg root.
  EXPECT_EQ(svgText(doc), test::svgWith("<defs/>"));
}

TEST(Canvas, LengthsAreInUserUnits) {
  const std::string file =
      R"x(<svg xmlns="http://www.w3.org/2000/svg" width="72pt" height="1in" viewBox="0 0 5 5"/>)x";
  const Document doc = readSvgText(file, "canvas.svg");
  // 72pt at 96/72 gives 96, and 1in gives 96, whatever the 5 by 5 viewBox says.
  EXPECT_EQ(doc.width, 96);
  EXPECT_EQ(doc.height, 96);
  EXPECT_EQ(doc.viewBox, "0 0 5 5");
  // Written as the file gave them.
  EXPECT_EQ(svgText(doc), file);
}

TEST(ReadSvg, RemembersTheFileItCameFrom) {
  const std::string path = ::testing::TempDir() + "remembers.svg";
  // The file is written first and then read back, so the temporary directory must be writable.
  writeSvg(readBody(R"x(<path id="p" d="M 0 0 L 1 1"/>)x"), path);
  const Document doc = readSvg(path);
  EXPECT_EQ(doc.path, path);
  EXPECT_NE(doc.findById("p"), nullptr);
}

}  // namespace
}  // namespace host
