#pragma once
// Where practice puts its windows: the simulated screen of a subject code, and the place of the
// exercise side panel beside the question's frames.

#include "platform/gfx/Geometry.h"

namespace practice {

// The simulated screen of a subject code (this system's code 7 gives 800 x 600).
plat::Size SimulatedScreenSize(int km_code);

// Top-left corner of the 302 x 553 side panel on a screen of `screen` for frames of `sim`.
plat::Point ExerPanelPlace(plat::Size screen, plat::Size sim);

// Left edge, in the main window, of an exam question's frames of width `sim_width` in the main
// window `window` (screen coordinates): centred in the window's space left of the exam panel as
// before, moved left where the exam panel (320 pixels wide at screen width / 2 + 410, pulled
// back inside the screen) would cover the frames' right side.
int ExamFrameX(const plat::Rect& window, plat::Size screen, int sim_width);

}  // namespace practice
