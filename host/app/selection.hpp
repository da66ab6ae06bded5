// What the user's selection commands do to the document.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/document/document.hpp"

namespace host {

// Clears the selected and fully-selected bits of every art and layer.
void selectNone(Document& document);
// Selects every art that draws (paths, text, images) and is neither hidden
// nor locked, itself or through a group or layer. Returns how many.
std::size_t selectAll(Document& document);
// Selects the art with these ids (without '#'); a group or layer selects the
// drawing art inside it. Replaces the selection. Throws std::invalid_argument
// naming an id the document does not have.
std::size_t selectIds(Document& document, const std::vector<std::string>& ids);

}  // namespace host
