#pragma once

#include <string>

namespace hdi::core {

// A modal alert titled "Adobe Illustrator" with the warning icon, the text and one button "OK";
// returns when the user has dismissed it.
void showAlert(const std::string& text);

}  // namespace hdi::core
