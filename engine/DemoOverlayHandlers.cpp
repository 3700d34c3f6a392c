/*
 * Carries out the demonstration's messages on the main window: changing frames, filling the
 * focused control, and showing the fake pointer and the click ripple. Handle sends each message to
 * its handler and reports whether it was one of these. The overlay windows delete themselves, so
 * only their handles are kept and looked up again at each use; an overlay that has gone reads as
 * null and the next show or move message makes a new one.
 */
#include "engine/DemoOverlayHandlers.h"

#include <memory>
#include <string>

#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/CTransCycleWnd.h"
#include "engine/CTransMouseWnd.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/Api.h"
#include "platform/ui/Edit.h"

namespace {

constexpr int kRippleHalfSize = 12;

}  // namespace

bool DemoOverlayHandlers::Handle(const plat::ui::Message& msg, plat::ui::LRESULT* result) {
    plat::ui::LRESULT r = 0;
    switch (msg.message) {
        case WM_GOTO_FRAME:
            r = OnGotoStep(msg.wParam, msg.lParam);
            break;
        case WM_SET_FOCUS_TEXT:
            r = OnSetFocusText(msg.wParam, msg.lParam);
            break;
        case WM_SHOW_CLICK_CIRCLE:
            r = OnShowClickCircle(msg.wParam, msg.lParam);
            break;
        case WM_CLOSE_CLICK_CIRCLE:
            r = OnCloseClickCircle(msg.wParam, msg.lParam);
            break;
        case WM_MOVE_FAKE_CURSOR:
            r = OnMoveFakeCursor(msg.wParam, msg.lParam);
            break;
        case WM_CLOSE_FAKE_CURSOR:
            r = OnCloseFakeCursor(msg.wParam, msg.lParam);
            break;
        default:
            // The result is left untouched, and the caller goes on with its own handling.
            return false;
    }
    if (result != nullptr) {
        *result = r;
    }
    return true;
}

CTransMouseWnd* DemoOverlayHandlers::FakeCursor() const {
    // The cast also gives null if the handle now belongs to a window of another class.
    return dynamic_cast<CTransMouseWnd*>(plat::ui::Window::FromHandle(m_hFakeCursor));
}

CTransCycleWnd* DemoOverlayHandlers::ClickCircle() const {
    return dynamic_cast<CTransCycleWnd*>(plat::ui::Window::FromHandle(m_hClickCircle));
}

plat::ui::LRESULT DemoOverlayHandlers::OnGotoStep(plat::ui::WPARAM wParam, plat::ui::LPARAM) {
    // Done before the question is checked, so the pointer closes even when there is no frame to go
    // to.
    OnCloseFakeCursor(0, 0);
    CFrameMgr* question = Globals::s_pFrameMgr;
    if (question == nullptr) {
        return 0;
    }
    // The number travels unsigned; going back through the signed type restores a negative, so -1
    // arrives as -1 and means the next frame.
    const auto frame = static_cast<int>(static_cast<plat::ui::LPARAM>(wParam));
    if (frame > 0) {
        question->GotoFrame(frame);
    } else {
        CFrameMgr::OnNextFrame();
    }
    return 0;
}

plat::ui::LRESULT DemoOverlayHandlers::OnSetFocusText(plat::ui::WPARAM wParam, plat::ui::LPARAM) {
    // Ownership is taken before anything can return, so the string is freed on every path, also
    // when no window has the focus.
    std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(wParam));
    plat::ui::Window* focus = plat::ui::Window::FromHandle(plat::ui::GetFocus());
    if (focus == nullptr || !text) {
        return 0;
    }
    focus->SetWindowText(*text);
    if (auto* edit = dynamic_cast<plat::ui::Edit*>(focus)) {
        const int end = static_cast<int>(edit->GetWindowText().size());
        // An empty selection at the end is just a caret, so keys typed next continue the text.
        edit->SetSel(end, end);
    }
    return 0;
}

plat::ui::LRESULT DemoOverlayHandlers::OnShowClickCircle(plat::ui::WPARAM wParam,
                                                         plat::ui::LPARAM lParam) {
    // One click sends this message twice, with radius 5 and then 10. The first makes the window,
    // the second finds it and only changes the ring.
    CTransCycleWnd* ripple = ClickCircle();
    if (ripple == nullptr) {
        CFrame* frame = Globals::s_pCurFrame;
        if (frame == nullptr) {
            return 0;
        }
        auto made = std::make_unique<CTransCycleWnd>();
        // 3200450 unpacks to x = 320, y = 450. This holds only for coordinates from 0 to 9999, and
        // the sender skips the ripple for others.
        plat::Point center{static_cast<int>(wParam / 10000), static_cast<int>(wParam % 10000)};
        frame->ScreenToClient(&center);
        made->m_ptCenter = center;
        made->m_nHalfSize = kRippleHalfSize;
        if (!made->Create(frame)) {
            return 0;
        }
        ripple = made.release();  // deletes itself when closed or destroyed with the frame
        m_hClickCircle = ripple->GetSafeHwnd();
    }
    // Raises the ripple above its sibling windows without moving or resizing it.
    ripple->SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 0, 0,
                         plat::ui::SWP_NOMOVE | plat::ui::SWP_NOSIZE);
    // The same message goes on to the ripple window itself, which gets the radius in lParam.
    ripple->SendMessage(WM_SHOW_CLICK_CIRCLE, wParam, lParam);
    return 0;
}

plat::ui::LRESULT DemoOverlayHandlers::OnCloseClickCircle(plat::ui::WPARAM, plat::ui::LPARAM) {
    if (CTransCycleWnd* ripple = ClickCircle()) {
        ripple->SendMessage(WM_CLOSE_CLICK_CIRCLE);
    }
    // Forgotten even when the window was already gone, so the next click starts with a new ripple
    // at its own point.
    m_hClickCircle = plat::ui::kNoWindow;
    return 0;
}

plat::ui::LRESULT DemoOverlayHandlers::OnMoveFakeCursor(plat::ui::WPARAM wParam,
                                                        plat::ui::LPARAM lParam) {
    // Each coordinate has a parameter to itself, so unlike the ripple's packed point a negative
    // one, as on a monitor left of the main one, survives the trip.
    const plat::Point at{static_cast<int>(wParam), static_cast<int>(lParam)};
    if (CTransMouseWnd* pointer = FakeCursor()) {
        pointer->SetWindowPos(plat::ui::ZOrder::TopMost, at.x, at.y, 0, 0, plat::ui::SWP_NOSIZE);
        return 0;
    }
    auto made = std::make_unique<CTransMouseWnd>();
    // The position and the Esc callback are filled in before the window is created. Later moves
    // take the branch above and leave the callback as it is.
    made->m_ptPos = at;
    made->m_pfnOnEscape = on_escape;
    if (!made->Create(Globals::s_pCurFrame)) {
        return 0;
    }
    m_hFakeCursor = made.release()->GetSafeHwnd();  // deletes itself when closed
    return 0;
}

plat::ui::LRESULT DemoOverlayHandlers::OnCloseFakeCursor(plat::ui::WPARAM, plat::ui::LPARAM) {
    if (CTransMouseWnd* pointer = FakeCursor()) {
        // Hidden first, so that the pointer is off the screen before its window deals with the
        // close message.
        pointer->ShowWindow(plat::ui::SW_HIDE);
        pointer->SendMessage(WM_CLOSE_FAKE_CURSOR);
    }
    m_hFakeCursor = plat::ui::kNoWindow;
    return 0;
}
