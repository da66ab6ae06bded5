/*
 * This path style suite reads and writes the style of path art on the main thread, using the
 * converters in path_style_convert. Any other kind of art gets HDI_ERR_WRONG_ART.
 */
#include "host/suites/path_style_convert.hpp"
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr getPathStyle(HdiArtHandle path, HdiPathStyle* style) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, path);
    if (!a || !style) return HDI_ERR_BAD_PARAMETER;
    if (a->kind != ArtKind::Path) return HDI_ERR_WRONG_ART;
    *style = toAbiStyle(a->style);
    return HDI_ERR_NONE;
  });
}

HdiErr setPathStyle(HdiArtHandle path, const HdiPathStyle* style) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, path);
    if (!a || !style) return HDI_ERR_BAD_PARAMETER;
    if (a->kind != ArtKind::Path) return HDI_ERR_WRONG_ART;
    a->changes |= kRestyled;
    PaintStyle set;
    const HdiErr err = fromAbiStyle(*style, set);
    // The style is replaced only when conversion succeeds; otherwise the old style stays and the
    // converter's error is returned.
    if (err == HDI_ERR_NONE) a->style = set;
    return err;
  });
}

}  // namespace

const HdiPathStyleSuite& pathStyleSuite() {
  static const HdiPathStyleSuite suite = {getPathStyle, setPathStyle};
  return suite;
}

}  // namespace host
