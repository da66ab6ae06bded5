/* The current document. */
#ifndef HDI_DOCUMENT_SUITE_H
#define HDI_DOCUMENT_SUITE_H

#include "hdi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HDI_DOCUMENT_SUITE "AI Document Suite"
#define HDI_DOCUMENT_SUITE_VERSION 1

typedef struct HdiDocumentSuite {
  /* [main-thread] The document the user works on; HDI_ERR_NO_DOCUMENT and
   * *document NULL when none is open. Valid until the document closes. */
  HdiErr (*getCurrentDocument)(HdiDocumentHandle* document);
} HdiDocumentSuite;

#ifdef __cplusplus
}
#endif

#endif
