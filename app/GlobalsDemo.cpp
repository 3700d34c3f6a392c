/*
 * Gives the demo's shared atomic values their start settings: gliding and the fake cursor on, the
 * rest zero.
 */
#include "app/Globals.h"

std::atomic<plat::Point> Globals::s_ptSavedCursor{plat::Point{}};
std::atomic<std::int32_t> Globals::s_nDemoMouseKeys{0};
std::atomic<std::int32_t> Globals::s_bDemoRealMouse{0};
std::atomic<std::int32_t> Globals::s_bDemoGlide{1};
std::atomic<std::int32_t> Globals::s_bDemoPostInput{0};
std::atomic<std::int32_t> Globals::s_bUseFakeCursor{1};
