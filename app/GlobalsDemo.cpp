#include "app/Globals.h"

std::atomic<plat::Point> Globals::s_ptSavedCursor{plat::Point{}};
std::atomic<std::int32_t> Globals::s_nDemoMouseKeys{0};
std::atomic<std::int32_t> Globals::s_bDemoRealMouse{0};
std::atomic<std::int32_t> Globals::s_bDemoGlide{1};
std::atomic<std::int32_t> Globals::s_bDemoPostInput{0};
std::atomic<std::int32_t> Globals::s_bUseFakeCursor{1};
std::atomic<std::uint64_t> Globals::s_nDemoRunToken{0};
std::thread Globals::s_demoThread;
CFrameMgr* Globals::s_pDemoQuestion = nullptr;
std::uint32_t Globals::s_hDemoBridge = 0;
std::atomic<std::int32_t> Globals::s_bDemoWorkerBusy{0};
std::atomic<std::int64_t> Globals::s_nDemoWakeAt{-1};
