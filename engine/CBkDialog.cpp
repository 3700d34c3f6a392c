/*
 * Draws the skinned dialog, keeps its attached windows in place, blinks its hints and passes its
 * input on. Setters and timer ticks only change state and invalidate; the picture itself is put
 * together in OnEraseBkgnd, from background, overlay and, in the lit phase, figures. Mouse, scroll
 * and key events go to the dialog's own slots, while keys seen before dispatch go through
 * FilterKeys to the current question's key callback. Attached windows are recorded first and moved
 * only when PlaceAttached is called.
 */
#include "engine/CBkDialog.h"

#include "app/Globals.h"
#include "engine/CFigure.h"
#include "engine/CFrameMgr.h"
#include "engine/CPopupInfo.h"
#include "engine/CurrentQuestion.h"
#include "engine/EngineTemplates.h"
#include "engine/QuestionMessages.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

using plat::ui::Message;

CBkDialog::CBkDialog(plat::ui::Window*) : plat::ui::Dialog(FrameTemplate()) {}

CBkDialog::CBkDialog(const plat::ui::DialogTemplate& tpl, plat::ui::Window*)
    : plat::ui::Dialog(tpl) {}

CBkDialog::~CBkDialog() = default;

// UpdateWindow paints at once instead of waiting for the next paint message. Before the window
// exists there is nothing to paint, so pictures can be set earlier.
void CBkDialog::Redraw() {
    if (IsWindow()) {
        Invalidate(true);
        UpdateWindow();
    }
}

// Switching to a borrowed picture frees one owned from before. Null leaves no background and a
// size of zero, and the base class then erases the window.
void CBkDialog::SetBackground(const plat::gfx::Bitmap* bitmap, bool redraw, int, int) {
    SetSurfaceSource(nullptr, nullptr);
    m_ownedBk.reset();
    m_bOwnBitmaps = 0;
    m_hBkBitmap = bitmap;
    m_sizeBk = bitmap != nullptr ? bitmap->GetSize() : plat::Size{};
    if (redraw) {
        Redraw();
    }
}

void CBkDialog::SetBackground(std::unique_ptr<plat::gfx::Bitmap> bitmap, bool redraw, int x,
                              int y) {
    const plat::gfx::Bitmap* raw = bitmap.get();
    // The borrowed overload resets m_ownedBk, so it has to run before the new picture is stored
    // there; the other way round it would free the picture just set. Its redraw is held back until
    // ownership is settled.
    SetBackground(raw, false, x, y);
    m_ownedBk = std::move(bitmap);
    m_bOwnBitmaps = raw != nullptr ? 1 : 0;
    if (redraw) {
        Redraw();
    }
}

// The overlay is borrowed in every case and must outlive its use here. It shows only over a
// background: OnEraseBkgnd skips it when there is none.
void CBkDialog::SetOverlay(const plat::gfx::Bitmap* bitmap, int x, int y, bool redraw) {
    m_hViceBitmap = bitmap;
    m_sizeVice = bitmap != nullptr ? bitmap->GetSize() : plat::Size{};
    m_ptVice = {x, y};
    if (redraw) {
        Redraw();
    }
}

void CBkDialog::SizeToBackground() {
    if (m_hBkBitmap == nullptr || !IsWindow()) {
        return;
    }
    SetWindowPos(plat::ui::ZOrder::Top, 0, 0, m_sizeBk.cx, m_sizeBk.cy, plat::ui::SWP_NOMOVE);
}

void CBkDialog::AttachChild(plat::ui::Window* wnd, int x, int y) {
    // Only the window and its place are recorded; nothing moves until PlaceAttached. When no
    // record can be made, the window is simply not attached.
    if (auto* info = NewQuestionObject<CPopupInfo>(x, y, wnd)) {
        m_arrFixedWnds.push_back(info);
    }
}

void CBkDialog::AttachPopup(plat::ui::Window* wnd, int dx, int dy) {
    if (auto* info = NewQuestionObject<CPopupInfo>(dx, dy, wnd)) {
        m_arrPopupWnds.push_back(info);
    }
}

void CBkDialog::AttachWindow(bool popup, plat::ui::Window* wnd, int x, int y) {
    if (popup) {
        AttachPopup(wnd, x, y);
    } else {
        AttachChild(wnd, x, y);
    }
}

void CBkDialog::PlaceAttached() {
    if (!IsWindow()) {
        return;
    }
    constexpr UINT kFlags =
        plat::ui::SWP_NOSIZE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE;
    // Popup offsets count from the window's screen origin: with the dialog at (100, 50), an offset
    // of (20, 30) means screen (120, 80). A popup with a parent needs that point in the parent's
    // client coordinates, one without keeps it as it is.
    const plat::Rect screen = GetWindowRect();
    for (CPopupInfo* info : m_arrPopupWnds) {
        plat::ui::Window* w = info->m_pWnd;
        if (w == nullptr || !w->IsWindow()) {
            continue;
        }
        plat::Point at{screen.left + info->m_nX, screen.top + info->m_nY};
        if (plat::ui::Window* parent = w->GetParent()) {
            parent->ScreenToClient(&at);
        }
        w->SetWindowPos(plat::ui::ZOrder::Top, at.x, at.y, 0, 0, kFlags);
    }
    for (CPopupInfo* info : m_arrFixedWnds) {
        plat::ui::Window* w = info->m_pWnd;
        if (w == nullptr || !w->IsWindow()) {
            continue;
        }
        plat::Point at{info->m_nX, info->m_nY};
        plat::ui::Window* parent = w->GetParent();
        // The stored place is in this dialog's client area. A window under another parent needs it
        // converted through the screen, or it would land at the same numbers in the wrong window.
        if (parent != this) {
            ClientToScreen(&at);
            if (parent != nullptr) {
                parent->ScreenToClient(&at);
            }
        }
        w->SetWindowPos(plat::ui::ZOrder::Top, at.x, at.y, 0, 0, kFlags);
    }
}

void CBkDialog::DrawFigures(plat::gfx::Canvas& canvas) {
    for (const CFigure* figure : m_arrFigures) {
        figure->Draw(canvas);
    }
}

// Each tick turns the hints on or off, so a full blink takes two ticks. Ticks of other timers are
// ignored.
void CBkDialog::OnTimer(UINT id) {
    if (id != IDT_FRAME_BLINK) {
        return;
    }
    m_bBlinkOn = m_bBlinkOn ? 0 : 1;
    for (const CFigure* figure : m_arrFigures) {
        // Only the rectangle's own area is invalidated, with erasing, so that OnEraseBkgnd
        // restores the background there in the dark phase and draws the figure again in the lit
        // one.
        if (figure->m_nKind == CFigure::kRectangle && IsWindow()) {
            InvalidateRect(&figure->m_rcRect, true);
        }
    }
    // The controls copy the flag just flipped and so stay in step with the figures. Flag and
    // window are checked separately, as either may be missing.
    for (const BlinkCtrl& ctrl : m_arrBlinkCtrls) {
        if (ctrl.m_pHighlight != nullptr) {
            *ctrl.m_pHighlight = m_bBlinkOn;
        }
        if (ctrl.m_pWnd != nullptr && ctrl.m_pWnd->IsWindow()) {
            ctrl.m_pWnd->Invalidate(true);
            ctrl.m_pWnd->UpdateWindow();
        }
    }
}

// The timer stops first and the flag is cleared before the redraw, because OnEraseBkgnd draws
// figures as long as m_bBlinkOn is set. The lists keep their entries, so a later tick of OnTimer
// would light the same hints again.
void CBkDialog::ClearBlink() {
    KillTimer(IDT_FRAME_BLINK);
    m_bBlinkOn = 0;
    if (!m_arrFigures.empty()) {
        Redraw();
    }
    for (const BlinkCtrl& ctrl : m_arrBlinkCtrls) {
        if (ctrl.m_pHighlight != nullptr) {
            *ctrl.m_pHighlight = 0;
        }
        if (ctrl.m_pWnd != nullptr && ctrl.m_pWnd->IsWindow()) {
            ctrl.m_pWnd->Invalidate(true);
            ctrl.m_pWnd->UpdateWindow();
        }
    }
}

int CBkDialog::OnCreate() {
    if (Globals::s_pFrameFont != nullptr) {
        SetFont(*Globals::s_pFrameFont, true);
    }
    return 0;
}

// Later layers cover earlier ones: background, overlay, figures. The figures are drawn in the lit
// phase even when there is no background picture.
bool CBkDialog::OnEraseBkgnd(plat::gfx::Canvas& canvas) {
    bool result = true;
    if (m_hBkBitmap == nullptr) {
        result = plat::ui::Dialog::OnEraseBkgnd(canvas);
    } else {
        canvas.BitBlt(m_ptBk, *m_hBkBitmap);
        if (m_hViceBitmap != nullptr) {
            canvas.BitBlt(m_ptVice, *m_hViceBitmap);
        }
    }
    if (m_bBlinkOn) {
        DrawFigures(canvas);
    }
    return result;
}

namespace {

void HandKeyToQuestion(const Message& msg) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q != nullptr && q->m_pfnOnKey) {
        q->m_pfnOnKey(static_cast<plat::ui::UINT>(msg.wParam), 0, 0);
    }
}

// Whether a skinned dialog further up the pre-translation walk (parents, then owners) sees the
// message after this one: then that one hands the key to the question, so that a key reaches
// the key callback exactly once.
bool SkinnedAncestorSees(const plat::ui::Window* w) {
    // A child window is followed to its parent and any other window to its owner, decided anew at
    // each step, so the walk can leave a child panel through its popup frame to that frame's
    // owner.
    for (const plat::ui::Window* p = w->IsChild() ? w->GetParent() : w->GetOwner(); p != nullptr;
         p = p->IsChild() ? p->GetParent() : p->GetOwner()) {
        if (dynamic_cast<const CBkDialog*>(p) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns true when the message is used up and the walk must stop. With eat_enter_esc, Enter and
// Esc go to the question and end here; without it they are left unhandled and travel on.
bool CBkDialog::FilterKeys(Message& msg, bool eat_enter_esc) {
    // System keys are used up here, so no dialog further up sees them and the question gets them
    // once.
    if (msg.message == plat::ui::WM_SYSKEYDOWN) {
        HandKeyToQuestion(msg);
        return true;
    }
    if (msg.message != plat::ui::WM_KEYDOWN) {
        return plat::ui::Dialog::PreTranslateMessage(msg);
    }
    const bool enter_esc = msg.wParam == plat::ui::VK_RETURN || msg.wParam == plat::ui::VK_ESCAPE;
    if (enter_esc && eat_enter_esc) {
        HandKeyToQuestion(msg);
        return true;
    }
    // Enter and Esc never reach the dialog manager, so they cannot close the dialog.
    const bool handled = !enter_esc && plat::ui::Dialog::PreTranslateMessage(msg);
    // A handled key stops here, so this dialog must report it. An unhandled one goes on: for a
    // panel inside a skinned frame, the panel stays silent and the frame, having no skinned
    // ancestor, hands the key over.
    if (handled || !SkinnedAncestorSees(this)) {
        HandKeyToQuestion(msg);
    }
    return handled;
}

bool CBkDialog::PreTranslateMessage(Message& msg) {
    return FilterKeys(msg, false);
}

// This handler and those below pass on only the dialog, without position or flags, and do not call
// the base class. An empty slot means the event has no effect.
void CBkDialog::OnMouseMove(UINT, plat::Point) {
    Call(m_pfnOnMouseMove, this);
}
void CBkDialog::OnLButtonDown(UINT, plat::Point) {
    Call(m_pfnOnLButtonDown, this);
}
void CBkDialog::OnLButtonDblClk(UINT, plat::Point) {
    Call(m_pfnOnLButtonDblClk, this);
}
void CBkDialog::OnRButtonDown(UINT, plat::Point) {
    Call(m_pfnOnRButtonDown, this);
}
void CBkDialog::OnLButtonUp(UINT, plat::Point) {
    Call(m_pfnOnLButtonUp, this);
}
void CBkDialog::OnRButtonUp(UINT, plat::Point) {
    Call(m_pfnOnRButtonUp, this);
}
// This slot belongs to the dialog and is separate from the question's m_pfnOnKey, which FilterKeys
// serves before the message is dispatched.
void CBkDialog::OnKeyDown(UINT, UINT, UINT) {
    Call(m_pfnOnKeyDown, this);
}
void CBkDialog::OnHScroll(int, int, plat::ui::Window*) {
    Call(m_pfnOnHScroll, this);
}
void CBkDialog::OnVScroll(int, int, plat::ui::Window*) {
    Call(m_pfnOnVScroll, this);
}

std::unique_ptr<plat::ui::ImageList> CBkDialog::CreateMaskedImageList(const plat::Rect& rect) {
    const int cx = rect.Width();
    const int cy = rect.Height();
    auto list = std::make_unique<plat::ui::ImageList>();
    if (!list->Create(cx, cy, true)) {  // no bitmap can have that size
        return nullptr;
    }
    const plat::Color green = plat::RGB(0, 255, 0);
    // Every pixel has the mask colour, which is what makes the whole image transparent.
    list->Add(plat::gfx::Bitmap(cx, cy, green), green);
    return list;
}
