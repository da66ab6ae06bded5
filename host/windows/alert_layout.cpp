/*
 * Places the alert's icon, its text and its button using fixed pixel sizes and the number of lines
 * the text wraps to.
 */
#include "host/windows/alert_layout.hpp"

#include <algorithm>

#include "host/windows/text_metrics.hpp"

namespace host::windows {
namespace {

constexpr std::int32_t kMargin = 20;
constexpr std::int32_t kIconSize = 32;
constexpr std::int32_t kIconGap = 12;
constexpr std::int32_t kButtonWidth = 75;
constexpr std::int32_t kButtonHeight = 23;
constexpr std::int32_t kBottomMargin = 12;

}  // namespace

AlertLayout layoutAlert(const std::string& text) {
  AlertLayout layout;
  layout.icon = {kMargin, kMargin, kIconSize, kIconSize};
  const std::int32_t textX = kMargin + kIconSize + kIconGap;
  // 496 - (20 + 32 + 12) - 20 gives a text width of 412.
  const std::int32_t textWidth = kAlertWidth - textX - kMargin;
  const auto lines = static_cast<std::int32_t>(wrapText(text, textWidth, /*bold=*/false).size());
  layout.text = {textX, kMargin, textWidth, lines * kLineHeight};
  // The button sits under whichever of the icon and the text is taller. For example, with text no
  // taller than the icon, contentBottom is 52, the button sits at x 401 and y 72, and clientHeight
  // is 72 + 23 + 12 = 107.
  const std::int32_t contentBottom = kMargin + std::max(kIconSize, layout.text.height);
  layout.button = {kAlertWidth - kMargin - kButtonWidth, contentBottom + kMargin, kButtonWidth,
                   kButtonHeight};
  layout.clientHeight = layout.button.y + kButtonHeight + kBottomMargin;
  return layout;
}

}  // namespace host::windows
