/*
 * Gives plug-ins one call that applies an affine matrix and a line-width scale to an art object on
 * the main thread. The ABI matrix is copied field by field into the host's Matrix, an unknown
 * handle or null matrix is HDI_ERR_BAD_PARAMETER, and the flags are ignored.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr transformArt(HdiArtHandle handle, const HdiMatrix* matrix, double lineScale,
                    std::int32_t /*flags: only the art's own geometry is known*/) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a || !matrix) return HDI_ERR_BAD_PARAMETER;
    host::transformArt(
        *a, Matrix{matrix->a, matrix->b, matrix->c, matrix->d, matrix->tx, matrix->ty}, lineScale);
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiTransformArtSuite& transformArtSuite() {
  static const HdiTransformArtSuite suite = {transformArt};
  return suite;
}

}  // namespace host
