#include "support/about.hpp"

namespace kz {

About::About() : prefs(nullptr) {}

About::~About() = default;

// The About box is built with the dialog kit.
void About::showAbout() {}

}  // namespace kz
