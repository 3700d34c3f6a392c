#pragma once
// Where practice puts its windows: the simulated screen of a subject code, and the place of the
// exercise side panel beside the question's frames.

#include "platform/gfx/Geometry.h"

namespace practice {

// The simulated screen of a subject code (this system's code 7 gives 800 x 600).
plat::Size SimulatedScreenSize(int km_code);

// Top-left corner of the 302 x 553 side panel on a screen of `screen` for frames of `sim`.
plat::Point ExerPanelPlace(plat::Size screen, plat::Size sim);

}  // namespace practice
