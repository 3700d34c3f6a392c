#pragma once
// The stage of the simulated program by subject code (Globals::s_nKmCode), in one table: the
// simulated screen that practice lays out beside the side panel, and the drawing overlay of the
// drawing questions. The two differ where a subject's screen is wider than its questions' frames.

#include "platform/gfx/Geometry.h"

struct StageSizes {
    plat::Size screen;   // the simulated screen practice places
    plat::Size overlay;  // the drawing overlay (CTwoDraw)
};

StageSizes StageSizesOf(int km_code);
