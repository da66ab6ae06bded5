/*
 * This document suite's single function gives plug-ins the current document as an opaque handle,
 * and only on the main thread.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr getCurrentDocument(HdiDocumentHandle* document) {
  return suite::onMain([&](Host& h) {
    if (!document) return HDI_ERR_BAD_PARAMETER;
    *document = reinterpret_cast<HdiDocumentHandle>(h.documents().current());
    // The handle is written even when no document is open, so the caller gets null along with
    // HDI_ERR_NO_DOCUMENT.
    return *document ? HDI_ERR_NONE : HDI_ERR_NO_DOCUMENT;
  });
}

}  // namespace

const HdiDocumentSuite& documentSuite() {
  static const HdiDocumentSuite suite = {getCurrentDocument};
  return suite;
}

}  // namespace host
