#include "support/process_objects.hpp"

// Zero at load time: the plug-in object fills them.
kz::About* gAbout;
kz::kzPrefs* gPrefs;
