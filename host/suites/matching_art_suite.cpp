/*
 * getMatchingArt walks every art of the current document and returns a malloc'd array of handles
 * to the art that meets any one criterion. releaseMatchingArt frees that array. Both run only on
 * the main thread.
 */
#include <cstdlib>

#include "host/suites/art_types.hpp"
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

// Criteria are joined by "or". Art matches when a criterion's type is HDI_ART_ANY or equals the
// art's code, and the art's attributes masked by whichAttr equal attr. A count of zero matches
// nothing.
bool matchesAny(const Art& art, const HdiMatchingArtSpec* criteria, std::int32_t count) {
  const std::int32_t type = artTypeCode(art.kind);
  for (std::int32_t i = 0; i < count; ++i) {
    const HdiMatchingArtSpec& criterion = criteria[i];
    if ((criterion.type == HDI_ART_ANY || criterion.type == type) &&
        (art.attributes & criterion.whichAttr) == criterion.attr)
      return true;
  }
  return false;
}

HdiErr getMatchingArt(const HdiMatchingArtSpec* criteria, std::int32_t criterionCount,
                      HdiArtHandle** matches, std::int32_t* count) {
  return suite::onMain([&](Host& h) {
    // A criterion count of zero allows null criteria and yields an empty result.
    if (!matches || !count || criterionCount < 0 || (criterionCount > 0 && !criteria))
      return HDI_ERR_BAD_PARAMETER;
    *matches = nullptr;
    *count = 0;
    Document* document = h.documents().current();
    if (!document) return HDI_ERR_NO_DOCUMENT;
    std::vector<HdiArtHandle> found;
    document->forEachArt([&](Art& art) {
      if (matchesAny(art, criteria, criterionCount)) found.push_back(suite::handle(h, &art));
    });
    // With no matches no array is allocated, and the outputs stay null and zero.
    if (found.empty()) return HDI_ERR_NONE;
    // malloc is used so that releaseMatchingArt can return the array with free.
    auto* list = static_cast<HdiArtHandle*>(std::malloc(found.size() * sizeof(HdiArtHandle)));
    if (!list) return HDI_ERR_NO_MEMORY;
    std::copy(found.begin(), found.end(), list);
    *matches = list;
    *count = static_cast<std::int32_t>(found.size());
    return HDI_ERR_NONE;
  });
}

HdiErr releaseMatchingArt(HdiArtHandle* matches) {
  return suite::onMain([&](Host&) {
    std::free(matches);
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiMatchingArtSuite& matchingArtSuite() {
  static const HdiMatchingArtSuite suite = {getMatchingArt, releaseMatchingArt};
  return suite;
}

}  // namespace host
