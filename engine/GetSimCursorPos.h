#pragma once
// The pointer position that question scripts judge, in screen coordinates: the simulated
// pointer while the demonstration runs, the real one otherwise. Answers 1.
//
// While the demonstration runs, a mouse button message being handled is judged at its own
// point: the player moves the simulated pointer on to its next point without waiting for the
// desktop to handle the press or release it delivered, so by then the simulated pointer may
// already be elsewhere. Every other caller gets the simulated pointer.

#include "platform/gfx/Geometry.h"

int GetSimCursorPos(plat::Point* pt);
