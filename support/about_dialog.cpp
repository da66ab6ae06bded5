#include "support/about_dialog.hpp"

namespace kz {

void buildAboutDialog() {}

}  // namespace kz
