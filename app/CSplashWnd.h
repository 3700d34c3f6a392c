#pragma once
// The splash window: the picture resource/img/prepare.bmp, borderless in the middle of the
// screen while the main window loads the learner's records. It goes by itself after 750 ms, or
// at once when the learner presses a key or a mouse button (that press does nothing else). At
// most one exists; the one showing is Globals::s_pSplash.

#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Message.h"
#include "platform/ui/Window.h"

class CSplashWnd : public plat::ui::Window {
public:
    static constexpr plat::ui::UINT kTimerId = 1;
    static constexpr int kShowMs = 750;

    ~CSplashWnd() override;

    // Allows splash windows (start-up allows them once).
    static void EnableSplashScreen(bool enable);
    // Shows the splash when allowed and none shows. Without a readable picture no splash shows.
    static void Show(plat::ui::Window* parent);
    // True when the message closed the splash and is to be consumed.
    static bool FilterAppMessage(const plat::ui::Message& msg);
    // Closes the splash, if one shows.
    static void Hide();

    const char* ClassName() const override { return "VestroSplash"; }
    void PostNcDestroy() override;

protected:
    int OnCreate() override;
    void OnPaint(plat::gfx::Canvas& canvas) override;
    void OnTimer(plat::ui::UINT id) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;

private:
    CSplashWnd() = default;
    bool CreateSplash(plat::ui::Window* parent);
    void Centre();

    std::shared_ptr<plat::gfx::Bitmap> m_bitmap;

    static bool s_bEnabled;  // EnableSplashScreen; Globals::ResetStartupState clears it
};
