/* Every interface header compiled as C; the sizes it sees are compared with
 * those of C++. */
#include <stddef.h>

#include "all_headers.h"

/* Pairs each type's name, made by the preprocessor, with its size as the C compiler lays it out. */
#define ENTRY(T) \
  { #T, sizeof(T) }

struct AbiSize {
  const char* name;
  size_t size;
};

/* Must list the same types as the C++ map in layout_test.cpp; the count check there catches a type
   added to only one side. */
static const struct AbiSize kSizes[] = {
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

/* The number of entries in kSizes, 30 as listed. */
size_t abiSizeCountC(void) {
  return sizeof kSizes / sizeof kSizes[0];
}
/* Valid for i below abiSizeCountC(). */
const char* abiSizeNameC(size_t i) {
  return kSizes[i].name;
}
size_t abiSizeC(size_t i) {
  return kSizes[i].size;
}
/* One nested member and one trailing member, checked against C++'s own offsetof in the test. */
size_t abiOffsetOfStrokeWidthC(void) {
  return offsetof(HdiPathStyle, stroke.width);
}
size_t abiOffsetOfCornerC(void) {
  return offsetof(HdiPathSegment, corner);
}
