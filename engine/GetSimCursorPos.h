#pragma once
// The pointer position that question scripts judge, in screen coordinates: the simulated
// pointer while the demonstration runs, the real one otherwise. Answers 1.

#include "platform/gfx/Geometry.h"

int GetSimCursorPos(plat::Point* pt);
