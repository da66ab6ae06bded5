// The process-wide objects of the maker's support code. The plug-in object
// creates both and deletes both at shutdown.
#pragma once

#include "support/about.hpp"
#include "support/prefs.hpp"

extern kz::About* gAbout;
extern kz::kzPrefs* gPrefs;
