/*
 * Checks image labels: a PNG resource in a label's image set is decoded into the image control's
 * pixel fields, while an image the kit refuses leaves the control without pixels and puts one
 * reason line on the debugger.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixture.hpp"
#include "hdi/core/image_set.hpp"
#include "hdi/core/label.hpp"
#include "hdi/core/modal_dialog.hpp"
#include "row_name.hpp"
#include "test_png.hpp"
#include "test_resources.hpp"

namespace {

using dialogs_test::DialogTest;
using hdi::core::ImageSet;
using hdi::core::Label;
using hdi::core::ModalDialog;
using hdi::core::Rect;
using hdi::core::Size;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Cases print as their label.
template <class Case>
requires requires(const Case& c) {
  c.label;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

// The dialog's title, by which the tests find its window.
constexpr char kTitle[] = "About Tolvenrade";

TEST_F(DialogTest, PngResourceIsDecodedIntoTheImageControl) {
  ModalDialog dialog(kTitle, Size(300, 264));
  const Label logo(
      Rect(0, 0, 300, 104),
      ImageSet(dialogs_test::kGoodImage, dialogs_test::kGoodImage, dialogs_test::kGoodImage));
  ASSERT_TRUE(dialog.addWidget(logo));

  // The label is the dialog's first control.
  const kit_test::FakeControl& image = control(controlAt(kTitle, 0));
  EXPECT_EQ(image.kind, HDI_CONTROL_IMAGE);
  EXPECT_EQ(image.imageWidth, 3);
  EXPECT_EQ(image.imageHeight, 2);
  // Three pixels of three bytes each, with no padding: 3 × 3 = 9 row bytes.
  EXPECT_EQ(image.imageRowBytes, 9);
  std::vector<std::uint8_t> expected;
  for (std::uint32_t y = 0; y < 2; ++y) {
    for (std::uint32_t x = 0; x < 3; ++x) {
      // Row by row, pixel by pixel, channel by channel, in the same order as the control's bytes.
      for (std::uint32_t c = 0; c < 3; ++c) expected.push_back(dialogs_test::sample(x, y, c));
    }
  }
  EXPECT_EQ(image.image, expected);
  EXPECT_THAT(host.debugOutput, IsEmpty());
}

struct RefusedCase {
  const char* label;
  std::int16_t id;
  const char* reason;
};

class RefusedImage : public DialogTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImage, LeavesTheLabelWithoutAPictureAndSaysWhyOnTheDebugger) {
  const RefusedCase& c = GetParam();
  ModalDialog dialog(kTitle, Size(300, 264));
  const Label logo(Rect(0, 0, 300, 104), ImageSet(c.id, c.id, c.id));
  // Adding the label still succeeds when its image is refused.
  ASSERT_TRUE(dialog.addWidget(logo));

  const kit_test::FakeControl& image = control(controlAt(kTitle, 0));
  EXPECT_EQ(image.kind, HDI_CONTROL_IMAGE);
  // The control is still an image, but it holds no pixels.
  EXPECT_THAT(image.image, IsEmpty());
  // The debugger line names the resource by its id, then gives the reason.
  const std::string name = "Image resource PNGI " + std::to_string(c.id) + ": ";
  EXPECT_THAT(host.debugOutput,
              ElementsAre(testing::AllOf(testing::StartsWith(name), HasSubstr(c.reason),
                                         testing::EndsWith("\n"))));
}

// Each case gives a resource id and a phrase its debugger line must contain.
INSTANTIATE_TEST_SUITE_P(
    Images, RefusedImage,
    testing::Values(RefusedCase{"Rgba", dialogs_test::kRgbaImage, "an alpha channel"},
                    RefusedCase{"Interlaced", dialogs_test::kInterlacedImage, "interlaced"},
                    RefusedCase{"SixteenBit", dialogs_test::kSixteenBitImage, "16-bit samples"},
                    RefusedCase{"Transparency", dialogs_test::kTransparentImage, "transparency"},
                    RefusedCase{"NotAPng", dialogs_test::kNotAPng, "not a PNG file"},
                    RefusedCase{"Truncated", dialogs_test::kTruncatedImage, "cannot be read"},
                    RefusedCase{"Missing", dialogs_test::kMissingImage,
                                "not in the plug-in's resources"}),
    test_common::RowName());

}  // namespace
