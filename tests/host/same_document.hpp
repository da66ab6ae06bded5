// Field-by-field comparison of documents, reporting where they differ.
#pragma once

#include "host/document/document.hpp"

namespace host::test {

void expectSameArt(const Art& expected, const Art& actual);
void expectSameDocument(const Document& expected, const Document& actual);

}  // namespace host::test
