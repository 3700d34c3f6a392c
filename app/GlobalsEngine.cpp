/*
 * Defines the frame pointers, null until assigned elsewhere, and the atomic demo-running flag and
 * cursor.
 */
#include "app/Globals.h"

CFrameMgr* Globals::s_pFrameMgr = nullptr;
CFrame* Globals::s_pCurFrame = nullptr;
std::atomic<std::int32_t> Globals::s_bDemoRunning{0};
std::atomic<plat::Point> Globals::s_ptDemoCursor{plat::Point{}};
const plat::gfx::Font* Globals::s_pFrameFont = nullptr;
