/*
 * Defines process-wide state with its starting values and a reset that restores much of it, and
 * offers a picture loader and control of the question tick. The tick functions look the main
 * window up through s_hMainWnd, so they have an effect only while that handle leads to a window.
 */
#include <memory>

#include "app/CSplashWnd.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Picture.h"
#include "platform/ui/Window.h"

CVestroApp* Globals::s_pApp = nullptr;
plat::ui::Hwnd Globals::s_hMainWnd = plat::ui::kNoWindow;
CSplashWnd* Globals::s_pSplash = nullptr;
std::int32_t Globals::s_bNoVideo = 0;
std::mutex Globals::s_csReview;
std::mutex Globals::s_csExam;
bool Globals::s_bReviewRunning = false;
bool Globals::s_bExamRunning = false;
std::int32_t Globals::s_bAutoTurnNext = 0;
std::int32_t Globals::s_bSlideFromStart = 0;
std::int32_t Globals::s_bAutoShowKey = 0;
std::int32_t Globals::s_bKnown1 = 0;
std::int32_t Globals::s_bKnown2 = 0;
std::int32_t Globals::s_bShowSplash = 0;
std::int32_t Globals::s_bStrict = 1;
std::int64_t Globals::s_nClickInterval = 0;
std::int64_t Globals::s_tmLastClick = 0;
std::int32_t Globals::s_bShowWizard = 1;
std::atomic<std::int32_t> Globals::s_bOpenNoticeAtExit{0};
std::int32_t Globals::s_nAdSideCount = 0;
std::int32_t Globals::s_nAdBottomCount = 0;
std::int32_t Globals::s_nAdFirstDelay = 10;
std::int32_t Globals::s_nAdExamFirstDelay = 30;
std::int32_t Globals::s_nAdShowMinutes = 3;
std::int32_t Globals::s_nAdPauseMinutes = 8;
std::int32_t Globals::s_nAdLongPauseMinutes = 30;

// Repeats the starting values given above, so the two lists have to change together: s_bStrict and
// s_bShowWizard return to 1, not 0. The delays and minutes (10, 30, 3, 8, 30) keep their current
// values. Clearing the pointers destroys nothing.
void Globals::ResetStartupState() {
    s_pApp = nullptr;
    s_hMainWnd = plat::ui::kNoWindow;
    s_pSplash = nullptr;
    CSplashWnd::EnableSplashScreen(false);
    s_bNoVideo = 0;
    s_bReviewRunning = false;
    s_bExamRunning = false;
    s_bAutoTurnNext = 0;
    s_bSlideFromStart = 0;
    s_bAutoShowKey = 0;
    s_bKnown1 = 0;
    s_bKnown2 = 0;
    s_bShowSplash = 0;
    s_bStrict = 1;
    s_nClickInterval = 0;
    s_tmLastClick = 0;
    s_bShowWizard = 1;
    s_bOpenNoticeAtExit = 0;
    s_tmUsageStart = 0;
    s_tmUsageEnd = 0;
    s_nAdSideCount = 0;
    s_nAdBottomCount = 0;
}

std::shared_ptr<plat::gfx::Bitmap> Globals::LoadBitmapFile(const std::string& path) {
    plat::gfx::DecodeResult picture = plat::gfx::LoadPictureFile(path);
    // A picture that cannot be loaded gives a null pointer, so callers have to test the result.
    if (!picture.ok()) {
        return nullptr;
    }
    return std::make_shared<plat::gfx::Bitmap>(std::move(picture.bitmap));
}

int Globals::StartMainTimer() {
    if (plat::ui::Window* main = plat::ui::Window::FromHandle(s_hMainWnd)) {
        main->SetTimer(IDT_QUESTION_TICK, 1000);
    }
    // The result is 0 whether or not a window was found, so it does not tell if the timer was set.
    return 0;
}

int Globals::StopMainTimer() {
    if (plat::ui::Window* main = plat::ui::Window::FromHandle(s_hMainWnd)) {
        main->KillTimer(IDT_QUESTION_TICK);
    }
    return 0;
}
