// The "Add Arrowhead" command.
#pragma once

namespace tolven {

// Puts one arrowhead above every target path of the current document, its
// notch on the path's last anchor, turned to the path's end direction. With a
// modifier key held each target is reversed first.
void addArrowheadToPaths();

}  // namespace tolven
