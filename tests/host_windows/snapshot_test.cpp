// Pictures of windows as they are shown: valid SVG with what a person
// needs to check a layout, images as real PNGs.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "host/windows/png_encoder.hpp"
#include "window_fixture.hpp"

namespace {

using host::windows::Image;

// Reverses base64 so snapshot images can be checked. Each digit adds 6 bits, and a byte is emitted
// once 8 or more are held. For example, "Zg" gives 25 then 32, a group of 1632 over 12 bits, and
// emits (1632 >> 4) & 0xFF = 102, which is "f". Decoding stops at the first '='; an unknown
// character yields a marker text that no PNG decoder accepts.
std::string unbase64(const std::string& text) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    const auto value = digits.find(c);
    if (value == std::string::npos) return "<bad base64>";
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return out;
}

// The RGB pixels of a PNG file, through the reference decoder.
std::vector<std::uint8_t> decodePng(const std::string& png, std::int32_t& width,
                                    std::int32_t& height) {
  // libpng's simplified API needs a zeroed struct with its version set. Asking for RGB gives 3
  // bytes per pixel, and a row stride of 0 means packed rows. On failure it returns an empty
  // vector and leaves width and height as they were.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<std::int32_t>(image.width);
  height = static_cast<std::int32_t>(image.height);
  return pixels;
}

// Each byte is its index times 37 mod 256, so neighbouring bytes differ: 0, 37, 74, and so on;
// index 7 gives 259 mod 256 = 3.
Image testImage(std::int32_t width, std::int32_t height) {
  Image image{width, height, {}};
  for (std::int32_t i = 0; i < width * height * 3; ++i)
    image.rgb.push_back(static_cast<std::uint8_t>(i * 37 % 256));
  return image;
}

TEST(Png, TheReferenceDecoderReadsBackEveryPixel) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 104}}) {
    const Image image = testImage(w, h);
    std::int32_t width = 0, height = 0;
    // The encoder's output is read back through libpng, and every RGB byte must match.
    EXPECT_EQ(decodePng(host::windows::encodePng(image), width, height), image.rgb)
        << w << "x" << h;
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
  }
}

TEST(Png, Base64HasTheUsualPadding) {
  EXPECT_EQ(host::windows::base64(""), "");
  EXPECT_EQ(host::windows::base64("f"), "Zg==");
  EXPECT_EQ(host::windows::base64("fo"), "Zm8=");
  EXPECT_EQ(host::windows::base64("foo"), "Zm9v");
  EXPECT_EQ(host::windows::base64("foobar"), "Zm9vYmFy");
  // High bytes come out as expected: 0xFF 0xFE gives "//4=", with one pad.
  EXPECT_EQ(host::windows::base64("\xff\xfe"), "//4=");
}

class Snapshots : public testing::Test {
 protected:
  wintest::WindowHarness h;
  // Built from h.dir, so h must be declared before it. SetUp points the window system at this
  // folder before any window is shown.
  std::string folder = h.dir.file("shots");
  void SetUp() override { h.windows.setSnapshotFolder(folder); }

  // A failed load is reported but still returns the empty document, so later checks fail instead
  // of crashing.
  pugi::xml_document read(const std::string& name) {
    pugi::xml_document doc;
    const auto result = doc.load_file((folder + "/" + name).c_str());
    EXPECT_TRUE(result) << name << ": " << result.description();
    return doc;
  }
};

TEST_F(Snapshots, ShowTheWindowAsItIsShown) {
  wintest::TestWindow w{h, "Snap & <Test>", 240, 120};
  w.add(HDI_CONTROL_LABEL, 10, 10, 200, 14, "Bold words", HDI_STYLE_BOLD);
  w.add(HDI_CONTROL_CHECKBOX, 10, 30, 120, 20, "Every", 0, HDI_CHECK_ON);
  HdiControlHandle field = w.add(HDI_CONTROL_EDIT, 140, 30, 40, 23, "7", HDI_STYLE_CENTERED);
  w.add(HDI_CONTROL_BUTTON, 10, 90, 80, 21, "Get Update", HDI_STYLE_DEFAULT_BUTTON);
  HdiControlHandle picture = w.add(HDI_CONTROL_IMAGE, 200, 60, 30, 20, nullptr);
  const Image image = testImage(3, 2);
  // A stride of 9 is one row of 3 pixels at 3 bytes each.
  ASSERT_EQ(h.suite.setControlImage(picture, image.rgb.data(), 3, 2, 9), HDI_ERR_NONE);
  ASSERT_EQ(h.suite.setFocus(field), HDI_ERR_NONE);
  // This single step ends the loop on its first turn; the snapshot was already written when the
  // window was shown.
  h.input.steps.push_back([&] { h.suite.endModal(w.window); });
  w.run();

  // Snapshots are named by order number and title, with '&', '<' and '>' each replaced by '_'
  // while spaces stay: "Snap & <Test>" becomes "Snap _ _Test_".
  const std::string name = "001-Snap _ _Test_.svg";
  ASSERT_TRUE(std::filesystem::exists(folder + "/" + name));
  const auto shown = h.events("window shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text("snapshot"), folder + "/" + name);

  const pugi::xml_document doc = read(name);
  const pugi::xml_node svg = doc.child("svg");
  EXPECT_EQ(svg.attribute("width").as_int(), 242);
  EXPECT_EQ(svg.attribute("height").as_int(), 151);
  EXPECT_STREQ(svg.attribute("font-family").value(), "Tahoma, sans-serif");
  EXPECT_STREQ(svg.attribute("font-size").value(), "12px");
  // pugixml returns unescaped text, so the raw title with its & and < compares equal here.
  EXPECT_STREQ(svg.child_value("title"), "Snap & <Test>");

  std::map<std::string, pugi::xml_node> texts;
  // Maps each text element by its content; if two elements share a text, the later one is kept.
  for (const auto& t : doc.select_nodes("//text")) texts[t.node().child_value()] = t.node();
  EXPECT_TRUE(texts.contains("Snap & <Test>"));
  ASSERT_TRUE(texts.contains("Bold words"));
  EXPECT_STREQ(texts["Bold words"].attribute("font-weight").value(), "bold");
  ASSERT_TRUE(texts.contains("Every"));
  EXPECT_FALSE(texts["Every"].attribute("font-weight"));
  EXPECT_TRUE(texts.contains("7"));
  ASSERT_TRUE(texts.contains("Get Update"));
  EXPECT_STREQ(texts["Get Update"].attribute("text-anchor").value(), "middle");

  // These shape checks only test that such an element exists.
  EXPECT_TRUE(doc.select_node("//rect[@stroke='#0078d7' and @stroke-width='2']"))
      << "the default button's highlighted frame";
  EXPECT_TRUE(doc.select_node("//polyline")) << "the check mark";
  EXPECT_TRUE(doc.select_node("//line")) << "the caret of the focused field";

  const pugi::xml_node img = doc.select_node("//image").node();
  ASSERT_TRUE(img);
  EXPECT_EQ(img.attribute("width").as_int(), 30);
  const std::string href = img.attribute("xlink:href").value();
  const std::string prefix = "data:image/png;base64,";
  ASSERT_EQ(href.rfind(prefix, 0), 0u);
  std::int32_t width = 0, height = 0;
  // The image is embedded as a base64 PNG data URI, and decoding it must give back the exact
  // pixels passed to setControlImage.
  EXPECT_EQ(decodePng(unbase64(href.substr(prefix.size())), width, height), image.rgb);
}

TEST_F(Snapshots, AlertsToo) {
  // With no input, the alert is answered at once, but it is still drawn to a snapshot.
  h.windows.setInput(nullptr, "no one");
  h.suite.alert(h.plugin, "Adobe Illustrator", "Fish & chips", HDI_ICON_WARNING);
  const pugi::xml_document doc = read("001-Adobe Illustrator.svg");
  EXPECT_EQ(doc.child("svg").attribute("width").as_int(), 498);
  std::set<std::string> texts;
  for (const auto& t : doc.select_nodes("//text")) texts.insert(t.node().child_value());
  EXPECT_TRUE(texts.contains("Fish & chips"));
  EXPECT_TRUE(texts.contains("OK"));
  EXPECT_TRUE(texts.contains("!")) << "the warning icon";
  EXPECT_TRUE(doc.select_node("//polygon"));
}

TEST_F(Snapshots, AreNumberedInTheOrderShown) {
  h.windows.setInput(nullptr, "no one");
  h.suite.alert(h.plugin, "First", "one", HDI_ICON_WARNING);
  // The '/' in a title becomes '_', and the numbering goes on from 001 to 002 in the order shown.
  h.suite.alert(h.plugin, "Second/Third", "two", HDI_ICON_WARNING);
  EXPECT_TRUE(std::filesystem::exists(folder + "/001-First.svg"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/002-Second_Third.svg"));
}

}  // namespace
