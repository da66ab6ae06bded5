// The About box.
#pragma once

namespace kz {

// Builds the About box into the About object's widgets.
void buildAboutDialog();

}  // namespace kz
