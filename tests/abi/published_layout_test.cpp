// A published record never changes: each one's size and every member's offset, as shipped for
// 64-bit hosts. A new function means a new version of the suite, with a record of its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "all_headers.h"

namespace {

// Every pinned number assumes 8-byte pointers, so a 32-bit build stops here instead of failing
// every pointer-sized offset.
static_assert(sizeof(void*) == 8, "the pinned layout is the 64-bit one");

// One check: a label for what is checked, the compiler's number and the published number.
struct Pin {
  const char* what;
  std::size_t actual;
  std::size_t published;
};

// SIZE and AT stringize the type and member into the label, so a failing line names what moved,
// e.g. "HdiPathStyle::stroke".
#define SIZE(T, n)                 \
  Pin {                            \
    "sizeof(" #T ")", sizeof(T), n \
  }
#define AT(T, member, n)                    \
  Pin {                                     \
#T "::" #member, offsetof(T, member), n \
  }

// The suite members sit eight bytes apart, so a suite's size is eight times its member count:
// HdiWindowSuite's last member is at 120, giving 128. HdiSystemSuite2 keeps HdiSystemSuite's first
// two offsets and adds getOsVersion at 16 and getNetworkSettings at 24.
TEST(Abi, PublishedRecordsKeepTheirSizeAndOffsets) {
  // Nested records add up. HdiStrokeStyle holds a 40-byte HdiColor at 0, overprint at 40, width at
  // 48 and a 64-byte HdiDash from 56 to 120, then cap, join and miterLimit at 120, 124 and 128,
  // for a size of 136. HdiPathStyle puts its 48-byte fill at 8 and that 136-byte stroke at 64,
  // which ends at 200, where evenOdd sits. HdiPathSegment holds three 16-byte points at 0, 16 and
  // 32, then corner at 48. Each message starts with the 24-byte HdiMessageData as d.
  const Pin pins[] = {
      SIZE(HdiArtSuite, 48),
      AT(HdiArtSuite, newArt, 0),
      AT(HdiArtSuite, getArtType, 8),
      AT(HdiArtSuite, getArtUserAttr, 16),
      AT(HdiArtSuite, setArtUserAttr, 24),
      AT(HdiArtSuite, getArtFirstChild, 32),
      AT(HdiArtSuite, getArtSibling, 40),
      SIZE(HdiBasicSuite, 16),
      AT(HdiBasicSuite, acquireSuite, 0),
      AT(HdiBasicSuite, releaseSuite, 8),
      SIZE(HdiDebugSuite, 8),
      AT(HdiDebugSuite, outputDebugString, 0),
      SIZE(HdiDocumentSuite, 8),
      AT(HdiDocumentSuite, getCurrentDocument, 0),
      SIZE(HdiKeyboardSuite, 8),
      AT(HdiKeyboardSuite, getModifierKeys, 0),
      SIZE(HdiMainQueueSuite, 24),
      AT(HdiMainQueueSuite, post, 0),
      AT(HdiMainQueueSuite, holdWork, 8),
      AT(HdiMainQueueSuite, releaseWork, 16),
      SIZE(HdiMatchingArtSpec, 12),
      AT(HdiMatchingArtSpec, type, 0),
      AT(HdiMatchingArtSpec, whichAttr, 4),
      AT(HdiMatchingArtSpec, attr, 8),
      SIZE(HdiMatchingArtSuite, 16),
      AT(HdiMatchingArtSuite, getMatchingArt, 0),
      AT(HdiMatchingArtSuite, releaseMatchingArt, 8),
      SIZE(HdiMenuSuite, 80),
      AT(HdiMenuSuite, addMenuItem, 0),
      AT(HdiMenuSuite, removeMenuItem, 8),
      AT(HdiMenuSuite, getItemText, 16),
      AT(HdiMenuSuite, getItemName, 24),
      AT(HdiMenuSuite, countMenuItems, 32),
      AT(HdiMenuSuite, getNthMenuItem, 40),
      AT(HdiMenuSuite, addMenuGroupAsSubMenu, 48),
      AT(HdiMenuSuite, countMenuGroups, 56),
      AT(HdiMenuSuite, getNthMenuGroup, 64),
      AT(HdiMenuSuite, getMenuGroupName, 72),
      SIZE(HdiMessageData, 24),
      AT(HdiMessageData, self, 0),
      AT(HdiMessageData, globals, 8),
      AT(HdiMessageData, basic, 16),
      SIZE(HdiInterfaceMessage, 24),
      AT(HdiInterfaceMessage, d, 0),
      SIZE(HdiNotifierMessage, 48),
      AT(HdiNotifierMessage, d, 0),
      AT(HdiNotifierMessage, notifier, 24),
      AT(HdiNotifierMessage, type, 32),
      AT(HdiNotifierMessage, notifyData, 40),
      SIZE(HdiMenuMessage, 32),
      AT(HdiMenuMessage, d, 0),
      AT(HdiMenuMessage, menuItem, 24),
      SIZE(HdiNotifierSuite, 8),
      AT(HdiNotifierSuite, addNotifier, 0),
      SIZE(HdiColor, 40),
      AT(HdiColor, kind, 0),
      AT(HdiColor, gray, 8),
      AT(HdiColor, red, 16),
      AT(HdiColor, green, 24),
      AT(HdiColor, blue, 32),
      SIZE(HdiDash, 64),
      AT(HdiDash, length, 0),
      AT(HdiDash, offset, 8),
      AT(HdiDash, values, 16),
      SIZE(HdiFillStyle, 48),
      AT(HdiFillStyle, color, 0),
      AT(HdiFillStyle, overprint, 40),
      SIZE(HdiStrokeStyle, 136),
      AT(HdiStrokeStyle, color, 0),
      AT(HdiStrokeStyle, overprint, 40),
      AT(HdiStrokeStyle, width, 48),
      AT(HdiStrokeStyle, dash, 56),
      AT(HdiStrokeStyle, cap, 120),
      AT(HdiStrokeStyle, join, 124),
      AT(HdiStrokeStyle, miterLimit, 128),
      SIZE(HdiPathStyle, 216),
      AT(HdiPathStyle, fillPaint, 0),
      AT(HdiPathStyle, fill, 8),
      AT(HdiPathStyle, strokePaint, 56),
      AT(HdiPathStyle, stroke, 64),
      AT(HdiPathStyle, evenOdd, 200),
      AT(HdiPathStyle, resolution, 208),
      SIZE(HdiPathStyleSuite, 16),
      AT(HdiPathStyleSuite, getPathStyle, 0),
      AT(HdiPathStyleSuite, setPathStyle, 8),
      SIZE(HdiPathSegment, 56),
      AT(HdiPathSegment, p, 0),
      AT(HdiPathSegment, in, 16),
      AT(HdiPathSegment, out, 32),
      AT(HdiPathSegment, corner, 48),
      SIZE(HdiPathSuite, 56),
      AT(HdiPathSuite, getPathSegmentCount, 0),
      AT(HdiPathSuite, setPathSegmentCount, 8),
      AT(HdiPathSuite, getPathSegments, 16),
      AT(HdiPathSuite, setPathSegments, 24),
      AT(HdiPathSuite, getPathClosed, 32),
      AT(HdiPathSuite, setPathClosed, 40),
      AT(HdiPathSuite, reversePathSegments, 48),
      SIZE(HdiPluginsSuite, 16),
      AT(HdiPluginsSuite, getPluginName, 0),
      AT(HdiPluginsSuite, setPluginName, 8),
      SIZE(HdiRuntimeSuite, 8),
      AT(HdiRuntimeSuite, getAppVersion, 0),
      SIZE(HdiUrlSuite, 16),
      AT(HdiUrlSuite, isBrowserAvailable, 0),
      AT(HdiUrlSuite, openUrl, 8),
      SIZE(HdiSystemSuite, 16),
      AT(HdiSystemSuite, getTimeNow, 0),
      AT(HdiSystemSuite, getLocalAppDataFolder, 8),
      SIZE(HdiSystemSuite2, 32),
      AT(HdiSystemSuite2, getTimeNow, 0),
      AT(HdiSystemSuite2, getLocalAppDataFolder, 8),
      AT(HdiSystemSuite2, getOsVersion, 16),
      AT(HdiSystemSuite2, getNetworkSettings, 24),
      SIZE(HdiTransformArtSuite, 8),
      AT(HdiTransformArtSuite, transformArt, 0),
      SIZE(HdiPoint, 16),
      AT(HdiPoint, x, 0),
      AT(HdiPoint, y, 8),
      SIZE(HdiMatrix, 48),
      AT(HdiMatrix, a, 0),
      AT(HdiMatrix, b, 8),
      AT(HdiMatrix, c, 16),
      AT(HdiMatrix, d, 24),
      AT(HdiMatrix, tx, 32),
      AT(HdiMatrix, ty, 40),
      SIZE(HdiControlSpec, 40),
      AT(HdiControlSpec, kind, 0),
      AT(HdiControlSpec, x, 4),
      AT(HdiControlSpec, y, 8),
      AT(HdiControlSpec, width, 12),
      AT(HdiControlSpec, height, 16),
      AT(HdiControlSpec, text, 24),
      AT(HdiControlSpec, style, 32),
      AT(HdiControlSpec, state, 36),
      SIZE(HdiWindowEvent, 32),
      AT(HdiWindowEvent, type, 0),
      AT(HdiWindowEvent, control, 8),
      AT(HdiWindowEvent, key, 16),
      AT(HdiWindowEvent, modifiers, 20),
      AT(HdiWindowEvent, codepoint, 24),
      SIZE(HdiWindowSuite, 128),
      AT(HdiWindowSuite, createWindow, 0),
      AT(HdiWindowSuite, destroyWindow, 8),
      AT(HdiWindowSuite, addControl, 16),
      AT(HdiWindowSuite, setControlFrame, 24),
      AT(HdiWindowSuite, setControlText, 32),
      AT(HdiWindowSuite, getControlText, 40),
      AT(HdiWindowSuite, setControlStyle, 48),
      AT(HdiWindowSuite, setControlState, 56),
      AT(HdiWindowSuite, getControlState, 64),
      AT(HdiWindowSuite, setControlImage, 72),
      AT(HdiWindowSuite, setFocus, 80),
      AT(HdiWindowSuite, focusMainWindow, 88),
      AT(HdiWindowSuite, selectAllText, 96),
      AT(HdiWindowSuite, runModal, 104),
      AT(HdiWindowSuite, endModal, 112),
      AT(HdiWindowSuite, alert, 120),
  };
  // EXPECT, not ASSERT, so one run reports every record that moved.
  for (const Pin& pin : pins) EXPECT_EQ(pin.actual, pin.published) << pin.what;
}

#undef SIZE
#undef AT

// An error code paired with the four characters it must read as.
struct ErrorCode {
  HdiErr code;
  const char* letters;
};

// The same byte order as in layout_test.cpp: high byte first.
std::string letters(HdiErr code) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((code >> shift) & 0xff);
  return s;
}

// Each code is checked byte by byte against its letters, and no two codes may be equal.
TEST(Abi, EveryErrorCodeIsPublishedAsItsFourLetters) {
  // Success is zero, unlike the lettered codes.
  EXPECT_EQ(HDI_ERR_NONE, 0);
  const ErrorCode codes[] = {
      {HDI_ERR_BAD_PARAMETER, "PARM"}, {HDI_ERR_SUITE_NOT_FOUND, "S!Fd"},
      {HDI_ERR_NOT_FOUND, "!NFD"},     {HDI_ERR_NO_DOCUMENT, "!DOC"},
      {HDI_ERR_WRONG_ART, "!ART"},     {HDI_ERR_REFUSED, "!REF"},
      {HDI_ERR_NO_MEMORY, "!MEM"},     {HDI_ERR_WRONG_THREAD, "!THR"},
  };
  // The set starts with HDI_ERR_NONE, so a code equal to zero or to an earlier code fails its
  // insert.
  std::set<HdiErr> distinct{HDI_ERR_NONE};
  for (const ErrorCode& c : codes) {
    EXPECT_EQ(letters(c.code), c.letters);
    EXPECT_TRUE(distinct.insert(c.code).second) << c.letters << " is used twice";
  }
}

}  // namespace
