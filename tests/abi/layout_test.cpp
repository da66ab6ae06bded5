// The interface headers compile as C++ and describe the same layout as in C.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

#include "all_headers.h"

extern "C" {
// C linkage, so these names match the functions defined in layout_c.c.
std::size_t abiSizeCountC(void);
const char* abiSizeNameC(std::size_t i);
std::size_t abiSizeC(std::size_t i);
std::size_t abiOffsetOfStrokeWidthC(void);
std::size_t abiOffsetOfCornerC(void);
}

#define ENTRY(T) \
  { #T, sizeof(T) }

TEST(Abi, CAndCppAgreeOnEveryRecord) {
  // The same types as measured by the C++ compiler, keyed by name so that the C entries can be
  // looked up in any order.
  const std::map<std::string, std::size_t> cpp = {
      ENTRY(HdiPoint),
      ENTRY(HdiMatrix),
      ENTRY(HdiMessageData),
      ENTRY(HdiNotifierMessage),
      ENTRY(HdiMenuMessage),
      ENTRY(HdiBasicSuite),
      ENTRY(HdiPluginsSuite),
      ENTRY(HdiMenuSuite),
      ENTRY(HdiNotifierSuite),
      ENTRY(HdiDocumentSuite),
      ENTRY(HdiArtSuite),
      ENTRY(HdiMatchingArtSpec),
      ENTRY(HdiMatchingArtSuite),
      ENTRY(HdiPathSegment),
      ENTRY(HdiPathSuite),
      ENTRY(HdiColor),
      ENTRY(HdiDash),
      ENTRY(HdiPathStyle),
      ENTRY(HdiPathStyleSuite),
      ENTRY(HdiTransformArtSuite),
      ENTRY(HdiKeyboardSuite),
      ENTRY(HdiMainQueueSuite),
      ENTRY(HdiDebugSuite),
      ENTRY(HdiSystemSuite),
      ENTRY(HdiSystemSuite2),
      ENTRY(HdiRuntimeSuite),
      ENTRY(HdiUrlSuite),
      ENTRY(HdiWindowSuite),
      ENTRY(HdiControlSpec),
      ENTRY(HdiWindowEvent),
  };
  // The counts are compared first: a type listed on one side only is caught here, because the name
  // lookup below runs over the C entries alone.
  ASSERT_EQ(abiSizeCountC(), cpp.size());
  for (std::size_t i = 0; i < abiSizeCountC(); ++i) {
    auto it = cpp.find(abiSizeNameC(i));
    // ASSERT ends the test before a missing name would lead to a dereference of end().
    ASSERT_NE(it, cpp.end()) << abiSizeNameC(i);
    EXPECT_EQ(abiSizeC(i), it->second) << abiSizeNameC(i);
  }
  EXPECT_EQ(abiOffsetOfStrokeWidthC(), offsetof(HdiPathStyle, stroke.width));
  EXPECT_EQ(abiOffsetOfCornerC(), offsetof(HdiPathSegment, corner));
}

TEST(Abi, FourCharacterErrorCodesReadAsTheirLetters) {
  // Takes the bytes from the high one down, with shifts of 24, 16, 8 and 0, so each code reads as
  // four characters in that order.
  auto letters = [](std::int32_t code) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((code >> shift) & 0xff);
    return s;
  };
  EXPECT_EQ(letters(HDI_ERR_BAD_PARAMETER), "PARM");
  EXPECT_EQ(letters(HDI_ERR_SUITE_NOT_FOUND), "S!Fd");
  EXPECT_EQ(letters(HDI_ERR_NO_DOCUMENT), "!DOC");
}
