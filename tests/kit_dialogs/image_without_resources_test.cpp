/*
 * Checks that a label whose image set names a PNGI id the plug-in's resources lack is still added
 * to the dialog. The label gets an empty image, and the kit writes exactly one debug line naming
 * the missing id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialog_fixture.hpp"
#include "hdi/core/image_set.hpp"
#include "hdi/core/label.hpp"
#include "hdi/core/modal_dialog.hpp"

namespace {

using dialogs_test::DialogTest;

// This program carries no resource section at all.
TEST_F(DialogTest, FileWithoutResourcesHasNoImages) {
  hdi::core::ModalDialog dialog("About Tolvenrade", hdi::core::Size(300, 264));
  const hdi::core::Label logo(hdi::core::Rect(0, 0, 300, 104),
                              hdi::core::ImageSet(16500, 16500, 16500));
  ASSERT_TRUE(dialog.addWidget(logo));
  EXPECT_THAT(control(controlAt("About Tolvenrade", 0)).image, testing::IsEmpty());
  EXPECT_THAT(host.debugOutput,
              testing::ElementsAre("Image resource PNGI 16500: not in the plug-in's resources\n"));
}

}  // namespace
