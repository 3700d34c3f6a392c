/*
 * Runs the start-up splash from creation to deletion. Show creates the window once
 * EnableSplashScreen has allowed it, and CreateSplash sizes it to its picture. A timer or a key or
 * button press caught by FilterAppMessage leads to Hide, which destroys the window; PostNcDestroy
 * then deletes the object, and the destructor clears Globals::s_pSplash. That pointer is the
 * shared state that keeps a second splash from opening.
 */
#include "app/CSplashWnd.h"

#include "app/Globals.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

bool CSplashWnd::s_bEnabled = false;

CSplashWnd::~CSplashWnd() {
    // Also covers the delete in Show after a failed creation, so a later Show can try again.
    if (Globals::s_pSplash == this) {
        Globals::s_pSplash = nullptr;
    }
}

void CSplashWnd::EnableSplashScreen(bool enable) {
    s_bEnabled = enable;
}

void CSplashWnd::Show(plat::ui::Window* parent) {
    if (!s_bEnabled || Globals::s_pSplash != nullptr) {
        return;
    }
    auto* splash = new CSplashWnd;
    Globals::s_pSplash = splash;
    if (!splash->CreateSplash(parent)) {
        delete splash;
        return;
    }
    splash->UpdateWindow();
}

bool CSplashWnd::CreateSplash(plat::ui::Window* parent) {
    // Loaded before the window exists, because the picture's size becomes the window's size. The
    // position 0, 0 is provisional: OnCreate centres it.
    m_bitmap = Globals::LoadBitmapFile((Globals::ResPath() / "img" / "prepare.bmp").string());
    if (!m_bitmap || m_bitmap->Width() <= 0 || m_bitmap->Height() <= 0) {
        return false;  // no picture, no splash
    }
    return Create(parent, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE,
                  plat::Rect{0, 0, m_bitmap->Width(), m_bitmap->Height()});
}

int CSplashWnd::OnCreate() {
    Centre();
    SetTimer(kTimerId, kShowMs);
    return 0;
}

plat::ui::LRESULT CSplashWnd::WindowProc(plat::ui::Message& msg) {
    if (msg.message == plat::ui::WM_DISPLAYCHANGE) {
        Centre();  // the screen became known (or changed) while the splash shows
        return 0;
    }
    return Window::WindowProc(msg);
}

void CSplashWnd::Centre() {
    // Centred on the parent, or on the screen without one.
    plat::Rect area{0, 0, 0, 0};
    if (plat::ui::Window* owner = GetOwner()) {
        area = owner->GetWindowRect();
    } else {
        plat::Size screen = plat::ui::Desktop::Get().GetScreenSize();
        area = plat::Rect{0, 0, screen.cx, screen.cy};
    }
    const plat::Rect r = GetWindowRect();
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // On a 1024 x 768 screen a 400 x 300 picture goes to (1024 - 400) / 2 = 312 and (768 - 300) /
    // 2 = 234. Adding the area's corner makes this hold for an owner anywhere on the screen.
    MoveWindow(area.left + (area.right - area.left - w) / 2,
               area.top + (area.bottom - area.top - h) / 2, w, h);
}

void CSplashWnd::OnPaint(plat::gfx::Canvas& canvas) {
    if (m_bitmap) {
        canvas.BitBlt(plat::Point{0, 0}, *m_bitmap);
    }
}

void CSplashWnd::OnTimer(plat::ui::UINT id) {
    Hide();
}

void CSplashWnd::Hide() {
    CSplashWnd* splash = Globals::s_pSplash;
    if (splash == nullptr) {
        return;
    }
    // The local pointer must not be used after this call.
    splash->DestroyWindow();  // PostNcDestroy deletes the object
    if (plat::ui::Window* main = plat::ui::Window::FromHandle(Globals::s_hMainWnd)) {
        main->UpdateWindow();
    }
}

void CSplashWnd::PostNcDestroy() {
    // Requires that the object was made with new, as Show does; the private constructor keeps
    // others from creating one.
    delete this;
}

// Only presses count, including those on window frames; moves and releases pass on. Without a
// splash every message passes.
bool CSplashWnd::FilterAppMessage(const plat::ui::Message& msg) {
    if (Globals::s_pSplash == nullptr) {
        return false;
    }
    switch (msg.message) {
        case plat::ui::WM_KEYDOWN:
        case plat::ui::WM_SYSKEYDOWN:
        case plat::ui::WM_LBUTTONDOWN:
        case plat::ui::WM_RBUTTONDOWN:
        case plat::ui::WM_MBUTTONDOWN:
        case plat::ui::WM_NCLBUTTONDOWN:
        case plat::ui::WM_NCRBUTTONDOWN:
        case plat::ui::WM_NCMBUTTONDOWN:
            Hide();
            return true;
        default:
            return false;
    }
}
