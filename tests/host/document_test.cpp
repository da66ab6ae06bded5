/*
 * Tests Document's tree of layers and art. The fixture builds two layers, the first holding a
 * path, a group with two children and an image. Each test then checks where insertNextTo and
 * insertInside put new art and which parent they set. It also checks that mismatched inserts throw
 * std::invalid_argument and leave the tree as it was, that pathCount follows arrivals including
 * nested paths, and that findById and allArt reach every level.
 */
#include "host/document/document.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

std::unique_ptr<Art> art(ArtKind kind, const std::string& id) {
  auto a = std::make_unique<Art>(kind);
  a->id = id;
  return a;
}

std::vector<std::string> ids(const std::vector<Art*>& arts) {
  std::vector<std::string> out;
  for (const Art* a : arts) out.push_back(a->id);
  return out;
}

// Children are listed bottom to top, the order that insertInside with onTop true builds.
std::vector<std::string> ids(const Art& container) {
  std::vector<std::string> out;
  for (const Art& child : container.children) out.push_back(child.id);
  return out;
}

// layer "L1": a, g [b, c], d; layer "L2": e
class DocumentTest : public ::testing::Test {
 protected:
  // Inserting on top each time leaves L1 as a, g, d from bottom to top; e goes into an empty L2,
  // where top or bottom makes no difference.
  void SetUp() override {
    Art& l1 = *doc.layers[0];
    l1.id = "L1";
    doc.insertInside(l1, art(ArtKind::Path, "a"), true);
    group = doc.insertInside(l1, art(ArtKind::Group, "g"), true);
    doc.insertInside(*group, art(ArtKind::Path, "b"), true);
    doc.insertInside(*group, art(ArtKind::Text, "c"), true);
    doc.insertInside(l1, art(ArtKind::Image, "d"), true);
    // With a layer as anchor, insertNextTo adds a top-level layer, here placed after L1.
    Art* l2 = doc.insertNextTo(l1, art(ArtKind::Layer, "L2"), true);
    doc.insertInside(*l2, art(ArtKind::Path, "e"), false);
  }

  Document doc;
  Art* group = nullptr;
};

TEST(Document, StartsWithOneEmptyLayer) {
  const Document doc;
  ASSERT_EQ(doc.layers.size(), 1u);
  EXPECT_EQ(doc.layers[0]->kind, ArtKind::Layer);
  EXPECT_TRUE(doc.layers[0]->children.empty());
  EXPECT_TRUE(doc.allArt().empty());
}

TEST_F(DocumentTest, AllArtIsPaintOrderWithGroupsBeforeTheirContents) {
  // Layers themselves are not listed, only the art inside them, with L1's art before L2's.
  EXPECT_EQ(ids(doc.allArt()), (std::vector<std::string>{"a", "g", "b", "c", "d", "e"}));
}

TEST_F(DocumentTest, InsertNextToPlacesDirectlyAboveOrBelowInTheSameParent) {
  Art* b = doc.findById("b");
  Art* above = doc.insertNextTo(*b, art(ArtKind::Path, "x"), true);
  Art* below = doc.insertNextTo(*b, art(ArtKind::Path, "y"), false);
  // y goes directly beneath b and x directly above it, so c stays on top.
  EXPECT_EQ(ids(*group), (std::vector<std::string>{"y", "b", "x", "c"}));
  EXPECT_EQ(above->parent, group);
  EXPECT_EQ(below->parent, group);
  // Above the topmost art is the new top.
  doc.insertNextTo(*doc.findById("d"), art(ArtKind::Path, "top"), true);
  EXPECT_EQ(ids(*doc.layers[0]), (std::vector<std::string>{"a", "g", "d", "top"}));
}

TEST_F(DocumentTest, InsertNextToALayerAddsALayer) {
  Art* l0 = doc.insertNextTo(*doc.layers[0], art(ArtKind::Layer, "L0"), false);
  EXPECT_EQ(l0->parent, nullptr);
  ASSERT_EQ(doc.layers.size(), 3u);
  EXPECT_EQ(doc.layers[0]->id, "L0");
  EXPECT_EQ(doc.layers[1]->id, "L1");
}

TEST_F(DocumentTest, InsertRefusesWhatDoesNotFit) {
  Art loose(ArtKind::Path);
  // In order: an anchor in no document, a path beside a layer, a layer beside art, anything inside
  // a path, and a layer inside a group.
  EXPECT_THROW(doc.insertNextTo(loose, art(ArtKind::Path, "x"), true), std::invalid_argument);
  EXPECT_THROW(doc.insertNextTo(*doc.layers[0], art(ArtKind::Path, "x"), true),
               std::invalid_argument);
  EXPECT_THROW(doc.insertNextTo(*doc.findById("a"), art(ArtKind::Layer, "x"), true),
               std::invalid_argument);
  EXPECT_THROW(doc.insertInside(*doc.findById("a"), art(ArtKind::Path, "x"), true),
               std::invalid_argument);
  EXPECT_THROW(doc.insertInside(*group, art(ArtKind::Layer, "x"), true), std::invalid_argument);
  // Still the six fixture arts, so no refused insert left anything behind.
  EXPECT_EQ(doc.allArt().size(), 6u);
}

TEST_F(DocumentTest, InsertInsideGoesToTopOrBottom) {
  doc.insertInside(*group, art(ArtKind::Path, "bottom"), false);
  doc.insertInside(*group, art(ArtKind::Path, "top"), true);
  EXPECT_EQ(ids(*group), (std::vector<std::string>{"bottom", "b", "c", "top"}));
  EXPECT_EQ(doc.findById("bottom")->parent, group);
}

TEST_F(DocumentTest, CountsThePathsItHoldsAsTheyComeIn) {
  EXPECT_EQ(doc.pathCount(), 3u);
  auto compound = art(ArtKind::CompoundPath, "cp");
  appendChild(*compound, art(ArtKind::Path, "m1"));
  appendChild(*compound, art(ArtKind::Path, "m2"));
  doc.insertNextTo(*doc.findById("b"), std::move(compound), true);
  auto inner = art(ArtKind::Group, "g2");
  appendChild(*inner, art(ArtKind::Path, "f"));
  doc.insertInside(*group, std::move(inner), false);
  // a, b and e make 3. The compound path adds its member paths m1 and m2 but is not itself a Path,
  // and the nested group adds f, giving 6.
  EXPECT_EQ(doc.pathCount(), 6u);
  std::size_t walked = 0;
  // A full walk of the tree recounts the paths to confirm the running count.
  doc.forEachArt([&](const Art& a) { walked += a.kind == ArtKind::Path ? 1 : 0; });
  EXPECT_EQ(doc.pathCount(), walked);
}

TEST_F(DocumentTest, FindByIdSearchesLayersAndNestedArt) {
  EXPECT_EQ(doc.findById("c")->parent, group);
  EXPECT_EQ(doc.findById("L2"), doc.layers[1].get());
  EXPECT_EQ(doc.findById("e")->parent, doc.layers[1].get());
  EXPECT_EQ(doc.findById("nope"), nullptr);
  // Art without id is not found by the empty id.
  doc.insertInside(*group, std::make_unique<Art>(ArtKind::Path), true);
  EXPECT_EQ(doc.findById(""), nullptr);
}

}  // namespace
}  // namespace host
